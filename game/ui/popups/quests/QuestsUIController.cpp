/*
 * Keeps quest rows and a segmented star bar in step with the quest service. Initialize drops old
 * subscriptions, then builds the rows, the empty-list state and the stars, each adding its
 * subscriptions to _disposable. An added quest gets a row at once; a removed one leaves the list
 * at once, but its object is destroyed later, in a batch. Changes of the completed count go to
 * every segment, which animates its own share. Clear ends the subscriptions before it disposes of
 * rows and stars.
 */
#include "game/ui/popups/quests/QuestsUIController.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/rx/Operators.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/gui/common/GameObjectExtensions.h"
#include "game/ui/popups/common/PopupSteps.h"
#include "game/ui/popups/common/SliderValues.h"
#include "game/ui/popups/quests/QuestElementUI.h"
#include "game/ui/popups/tasks/ProgressStar.h"

namespace game {

using GameObjectExtensions::SetActiveSafe;

// ---- star segment -----------------------------------------------------------------------------

void QuestStarElement::Initialize(int min, int max, int count) {
    _disposable.Clear();
    _min = min;
    _max = max;
    Install(count);
    // The slider is set directly before the subscription below, so the bar opens already filled.
    // If subscribing replays the current value, the tween runs from that value to itself and
    // nothing moves.
    if (slider) slider->SetValue(Calculate());
    _clampedValue
        .Subscribe([this](int) {
            // A running fill is killed before the next begins, and the new one starts from the
            // slider's present value, so a count that changes halfway causes no jump. Kill finds
            // the tween by the target set at the end.
            if (!slider) return;
            (void)eng::tween::TweenManager::Current().Kill(this);
            // The tween holds a checked reference, so a step that comes after the slider is
            // destroyed does nothing.
            eng::ObjectRef<eng::Slider> bar(slider);
            eng::tween::To(
                [bar](float value) {
                    if (bar) bar->SetValue(value);
                },
                slider->Value(), Calculate(), FillDuration)
                ->SetTarget(this);
        })
        .AddTo(_disposable);
    // The star follows the drawn value, not the count: it is marked earned only when the fill
    // reaches 1.
    if (slider)
        SliderValues::Subscribe(
            *slider,
            [this](float value) {
                if (progressStar) progressStar->AffectProcessed(value >= 1);
            },
            _disposable);
}

void QuestStarElement::Install(int count) {
    // std::clamp requires its upper bound not to be below the lower one, hence the inner max. With
    // min 3 and max 7, a count of 1 is held as 3, 5 stays 5, and 9 becomes 7.
    _clampedValue.SetValue(std::clamp(count, _min, std::max(_min, _max)));
}

float QuestStarElement::Calculate() const {
    // Thresholds are expected to rise; a segment without length is full once reached.
    if (_max <= _min) return _clampedValue.Value() >= _max ? 1.f : 0.f;
    // With min 3 and max 7, a held value of 5 gives (5 - 3) / (7 - 3) = 0.5. The casts matter:
    // integer division would give 0 until the segment is full.
    return static_cast<float>(_clampedValue.Value() - _min) / static_cast<float>(_max - _min);
}

void QuestStarElement::Dispose() { eng::Destroy(&gameObject()); }

void QuestStarElement::OnDestroy() {
    // The subscriptions and the tween's target refer to this object, so both must end with it.
    _disposable.Clear();
    (void)eng::tween::TweenManager::Current().Kill(this);
}

// ---- quests tab -------------------------------------------------------------------------------

void QuestsUIController::Construct(std::shared_ptr<const LocationConfig> locationConfig,
                                   std::shared_ptr<IQuestService> questService,
                                   std::shared_ptr<IQuestVisualProgressService> questVisualProgress,
                                   eng::di::Container& container) {
    _locationConfig = std::move(locationConfig);
    _questService = std::move(questService);
    _questVisualProgress = std::move(questVisualProgress);
    // Held as a plain pointer and not owned: the container must outlive this controller's use of
    // it.
    _container = &container;
}

void QuestsUIController::Initialize() {
    _disposable.Clear();
    PopupSteps::SetText(titleLabel, _locationConfig ? _locationConfig->LocationTitle() : std::string());
    LoadQuests();
    CheckQuestsCount();
    FillStarts();
}

void QuestsUIController::LoadQuests() {
    for (QuestElementUI* row : _spawnedElements)
        if (row) row->Dispose();
    _spawnedElements.clear();
    if (!_questService) return;
    const auto& quests = _questService->QuestsToShow();
    // Rows are made from a copy, so a change to the service's collection during spawning cannot
    // invalidate the loop.
    const std::vector<QuestPtr> shown(quests.begin(), quests.end());
    for (const QuestPtr& quest : shown)
        Spawn(quest, true);
    quests.ObserveAdd()
        .Subscribe([this](const eng::rx::CollectionAddEvent<QuestPtr>& added) { Spawn(added.value, false); })
        .AddTo(_disposable);
    // The row is looked up before RemoveView takes it out of the list.
    quests.ObserveRemove()
        .Subscribe([this](const eng::rx::CollectionRemoveEvent<QuestPtr>& removed) {
            // Kept as a checked reference, because the row may be destroyed by other means before
            // the batch is disposed of.
            if (QuestElementUI* row = FindRow(removed.value)) _removedElements.emplace_back(row);
            _removed.OnNext(eng::rx::Unit());
        })
        .AddTo(_disposable);
    // Each removal restarts the wait, so a burst of removals is disposed of together once it has
    // been quiet for RemoveThrottleSeconds.
    _removed.Throttle(RemoveThrottleSeconds)
        .Subscribe([this](const eng::rx::Unit&) { DisposeRemoved(); })
        .AddTo(_disposable);
    quests.ObserveRemove()
        .Subscribe(
            [this](const eng::rx::CollectionRemoveEvent<QuestPtr>& removed) { RemoveView(removed.value); })
        .AddTo(_disposable);
    quests.ObserveCountChanged(true)
        .Subscribe([this](int count) { _actualQuestsCount.SetValue(count); })
        .AddTo(_disposable);
}

void QuestsUIController::CheckQuestsCount() {
    // The list is assumed to be filled until a count has settled. The frame throttle keeps a count
    // that drops to 0 and comes straight back from flashing the empty state.
    SetActiveSafe(hasQuestsRoot, true);
    SetActiveSafe(hasNoQuestsRoot, false);
    _actualQuestsCount.ThrottleFrame(ListStateFrames)
        .Subscribe([this](int count) {
            SetActiveSafe(hasQuestsRoot, count > 0);
            SetActiveSafe(hasNoQuestsRoot, count == 0);
        })
        .AddTo(_disposable);
}

void QuestsUIController::FillStarts() {
    if (!_questService || !_locationConfig) return;
    const std::vector<int>& stars = _locationConfig->Stars();
    const int completed = _questService->CompletedQuests().Count();
    for (int i = static_cast<int>(stars.size()) - 1; i >= 0; --i) {
        eng::GameObject* object = PopupSteps::Spawn(starTemplate, starsRoot, _container);
        auto* segment = object ? object->GetComponent<QuestStarElement>() : nullptr;
        if (!segment) {
            if (object) eng::Destroy(object);
            continue;
        }
        // Made from the last star to the first; the bar reads from the first star on the left.
        object->SetSiblingIndex(0);
        // Each segment begins where the previous one ends. Thresholds 3, 7, 12 give 0-3, 3-7 and
        // 7-12; with 5 quests completed they fill to 1, 0.5 and 0.
        const int min = i == 0 ? 0 : stars[static_cast<size_t>(i) - 1];
        segment->Initialize(min, stars[static_cast<size_t>(i)], completed);
        _spawnedStars.push_back(segment);
    }
    const int last = stars.empty() ? 0 : stars.back();
    // Subscribing delivers the current count at once, which the segments already have from
    // Initialize, so that first delivery only writes the label. The flag is shared so that copies
    // of the lambda see the same state.
    auto delivered = std::make_shared<bool>(false);
    _questService->CompletedQuests()
        .ObserveCountChanged(true)
        .Subscribe([this, last, delivered](int count) {
            // The shown count stops at the last threshold: 15 completed with a last threshold of
            // 12 reads as 12. Without thresholds the count is not capped.
            PopupSteps::SetText(progressLabel,
                                eng::Format(ProgressFormat, last > 0 ? std::min(count, last) : count, last));
            if (!*delivered) {
                *delivered = true;
                return;
            }
            for (QuestStarElement* segment : _spawnedStars)
                if (segment) segment->Install(count);
        })
        .AddTo(_disposable);
}

void QuestsUIController::Spawn(const QuestPtr& quest, bool isImmediately) {
    eng::GameObject* object = PopupSteps::Spawn(elementTemplate, elementsRoot, _container);
    auto* row = object ? object->GetComponent<QuestElementUI>() : nullptr;
    if (!row) {
        if (object) eng::Destroy(object);
        return;
    }
    _spawnedElements.push_back(row);
    row->Initialize(quest, _questVisualProgress);
    // Rows present when the tab is filled stand there at once; only later additions play the
    // appear animation.
    if (!isImmediately) row->PlayAppear();
}

QuestElementUI* QuestsUIController::FindRow(const QuestPtr& quest) const {
    const auto found = std::find_if(_spawnedElements.begin(), _spawnedElements.end(),
                                    [&](QuestElementUI* row) { return row && row->Model() == quest; });
    return found == _spawnedElements.end() ? nullptr : *found;
}

void QuestsUIController::RemoveView(const QuestPtr& quest) {
    const auto found = std::find_if(_spawnedElements.begin(), _spawnedElements.end(),
                                    [&](QuestElementUI* row) { return row && row->Model() == quest; });
    // Only the list entry goes; the object lives on until DisposeRemoved.
    if (found != _spawnedElements.end()) _spawnedElements.erase(found);
}

void QuestsUIController::DisposeRemoved() {
    std::vector<eng::ObjectRef<QuestElementUI>> removed;
    // The list is emptied before the loop, so removals queued while rows are being disposed of go
    // to a fresh list.
    removed.swap(_removedElements);
    for (const auto& row : removed)
        if (QuestElementUI* alive = row.Get()) alive->Dispose();
}

void QuestsUIController::Clear() {
    _disposable.Clear();
    for (QuestElementUI* row : _spawnedElements)
        if (row) row->Dispose();
    _spawnedElements.clear();
    // Called directly, since the throttled subscription that would have done it was dropped above.
    DisposeRemoved();
    for (QuestStarElement* segment : _spawnedStars)
        if (segment) segment->Dispose();
    _spawnedStars.clear();
}

} // namespace game
