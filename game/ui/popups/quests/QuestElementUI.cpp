/*
 * Shows one quest as a chain: the quest's progress reaches OnProgress, which saves the new
 * fraction and starts a tween, the tween moves the slider, and the slider's value picks the
 * button. So "take" appears when the bar gets full, not at the moment the quest does. A claim
 * tells the subscribers, then the quest service, and then plays the shrinking; it does not destroy
 * the row. Tweens have two targets, this component for the bar and the game object for the row's
 * scale and height, so either kind can be stopped alone.
 */
#include "game/ui/popups/quests/QuestElementUI.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/RectTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gui/common/GameObjectExtensions.h"
#include "game/gui/ui/Button.h"
#include "game/location/quests/QuestFollowService.h"
#include "game/ui/indicators/format/Formatter.h"
#include "game/ui/popups/common/FirstRewardView.h"
#include "game/ui/popups/common/PopupSteps.h"
#include "game/ui/popups/common/SliderValues.h"
#include "game/ui/popups/common/VerticalListLayout.h"

namespace game {

using GameObjectExtensions::SetActiveSafe;

void QuestElementUI::Construct(std::shared_ptr<IRewardGiveHandler> rewardGiveHandler,
                               std::shared_ptr<IQuestService> questService,
                               std::shared_ptr<IQuestFollowService> questFollowService,
                               std::shared_ptr<const RewardIconsProvider> rewardIconsProvider,
                               std::shared_ptr<eng::assets::AssetDatabase> assets) {
    _rewardGiveHandler = std::move(rewardGiveHandler);
    _questService = std::move(questService);
    _questFollowService = std::move(questFollowService);
    _rewardIconsProvider = std::move(rewardIconsProvider);
    _assets = std::move(assets);
}

void QuestElementUI::Initialize(QuestPtr questModel,
                                std::shared_ptr<IQuestVisualProgressService> questVisual) {
    _model = std::move(questModel);
    _questVisual = std::move(questVisual);
    // Ends the subscriptions of an earlier quest, so a row that is set up again does not follow
    // two. With a null quest the row stays without any.
    _disposable.Clear();
    if (!_model) return;
    std::vector<RewardElementDTO> rewards;
    for (const RewardDto& reward : _model->Rewards)
        rewards.push_back(reward.ToRewardElementDTO());
    FillReward(rewards);
    FillInfo(_model->Description);
    FillSlider(_model);
    // Comes after FillSlider, so the slider already holds its start value when the buttons begin
    // to follow it.
    ListenSlider();
    if (takeButton) takeButton->OnClick().Subscribe([this](Button*) { Claim(); }).AddTo(_disposable);
    if (goButton) goButton->OnClick().Subscribe([this](Button*) { Follow(); }).AddTo(_disposable);
}

void QuestElementUI::FillReward(const std::vector<RewardElementDTO>& rewards) {
    const FirstRewardView::Services services{_rewardGiveHandler.get(), _rewardIconsProvider.get(), _assets};
    FirstRewardView::Fill(rewards, services, rewardLabel, iconResourceRoot, _disposable, _gameObjectWrappers);
}

void QuestElementUI::FillInfo(const std::string& description) {
    PopupSteps::SetText(titleLabel, description);
}

void QuestElementUI::FillSlider(const QuestPtr& quest) {
    _key = quest->Location + quest->Id;
    _start = _questVisual ? _questVisual->GetProgress(_key) : 0.f;
    // Set before the subscription below, because OnProgress compares the progress with the
    // slider's current value. Without a visual progress service the bar starts at 0.
    if (slider) slider->SetValue(_start);
    quest->Progress.Subscribe([this](float progress) { OnProgress(progress); }).AddTo(_disposable);
}

void QuestElementUI::OnProgress(float progress) {
    const float target = _model->TargetProgress;
    PopupSteps::SetText(
        progressLabel,
        Formatter::Format(ProgressFormat, BaseQuestModel::ShownProgress(progress, target), target));
    // A quest without a target is done from the start.
    const float fraction = target > 0 ? std::clamp(progress / target, 0.f, 1.f) : 1.f;
    // The text above is already written, so it follows a progress that drops while the bar stays.
    // With a target of 20, a progress of 5 gives 0.25: a bar at 0.1 fills up to it, a bar at 0.5
    // is left alone.
    if (!slider || slider->Value() >= fraction) return;
    if (_questVisual) _questVisual->SaveProgress(_key, fraction);
    // Drops a fill that is still waiting or running. The new one starts from _start, which each
    // tween step updates, so the bar goes on from where it is without a jump.
    KillTweens();
    // The tween can outlive the row, so its steps go through a reference that is checked before
    // use.
    eng::ObjectRef<QuestElementUI> self(this);
    auto fill = eng::tween::To(
        [self](float value) {
            if (!self) return;
            if (self->slider) self->slider->SetValue(value);
            self->_start = value;
        },
        _start, fraction, FillDuration);
    auto sequence = eng::tween::MakeSequence();
    sequence->Insert(FillDelay, fill);
    // This target is what KillTweens looks for.
    sequence->SetTarget(this);
}

void QuestElementUI::ShowButtons(float value) {
    // The two conditions exclude each other: at 0.99 "go" is shown, at 1 only "take".
    if (takeButton) SetActiveSafe(&takeButton->gameObject(), value >= 1);
    if (goButton) SetActiveSafe(&goButton->gameObject(), value < 1);
}

void QuestElementUI::ListenSlider() {
    if (!slider) return;
    SliderValues::Subscribe(
        *slider, [this](float value) { ShowButtons(value); }, _disposable);
}

void QuestElementUI::Claim() {
    // Held locally, so the subscribers and the service get the same quest even if _model is
    // changed in between.
    const QuestPtr quest = _model;
    if (!quest) return;
    _onClaim.OnNext(quest);
    if (_questService) _questService->CollectReward(quest->Id);
    AnimateClaim();
}

void QuestElementUI::Follow() {
    if (_model && _questFollowService) (void)_questFollowService->TryGo(_model->Id);
}

void QuestElementUI::TryClaim() {
    if (takeButton && takeButton->gameObject().ActiveSelf()) takeButton->ProcessClick();
}

void QuestElementUI::TryGo() {
    if (goButton && goButton->gameObject().ActiveSelf()) goButton->ProcessClick();
}

eng::Transform* QuestElementUI::GoButtonRoot() const {
    // The button's parent, not the button itself; null when there is no button or it has no
    // parent.
    eng::GameObject* parent = goButton ? goButton->gameObject().Parent() : nullptr;
    return parent ? &parent->transform() : nullptr;
}

float QuestElementUI::CollapsedHeight() const {
    eng::GameObject* parent = gameObject().Parent();
    const auto* list = parent ? parent->GetComponent<VerticalListLayout>() : nullptr;
    // Below zero on purpose of the list's gap: a spacing of 20 gives -10, which offsets half of
    // one gap. Outside such a list a row collapses to 0.
    return list ? -0.5f * list->spacing : 0.f;
}

namespace {

// The preferred height of the row's layout element from its value now to `to`.
std::shared_ptr<eng::tween::FloatTween> HeightTween(eng::LayoutElement* element, float from, float to,
                                                    float duration) {
    // Checked on each step, as the element can be destroyed while the tween runs.
    eng::ObjectRef<eng::LayoutElement> ref(element);
    return eng::tween::To(
        [ref](float value) {
            if (ref) ref->SetPreferredHeight(value);
        },
        from, to, duration);
}

} // namespace

// The scale curves play from 0 to 0.6 s and the height shrinks from 0.6 to 0.8 s, so the list
// closes the gap only after the row has scaled. Without a layout element only the scale plays.
void QuestElementUI::AnimateClaim() {
    auto sequence = eng::tween::MakeSequence();
    sequence->Insert(
        0, eng::tween::RectTweens::TweenScaleByCurves(transform(), curveX, curveY, ClaimScaleDuration));
    if (layoutElement)
        sequence->Insert(ClaimScaleDuration, HeightTween(layoutElement, layoutElement->PreferredHeight(),
                                                         CollapsedHeight(), CollapseDuration));
    // Targets the game object, so a late progress change that calls KillTweens does not cut the
    // claim animation short.
    sequence->SetTarget(&gameObject());
}

// The claim's order reversed: the height opens from 0 to 0.2 s, then the scale plays until 0.8 s.
// The full height is read first, before the tween starts to change it.
void QuestElementUI::PlayAppear() {
    const float h1 = layoutElement ? layoutElement->PreferredHeight() : 0.f;
    // The scale tween starts only after 0.2 s, so the curves' first values are set now; otherwise
    // the row would keep its old scale while its space opens.
    transform().SetLocalScale({curveXAppear.Evaluate(0), curveYAppear.Evaluate(0), 1});
    auto sequence = eng::tween::MakeSequence();
    if (layoutElement)
        sequence->Insert(0, HeightTween(layoutElement, CollapsedHeight(), h1, CollapseDuration));
    sequence->Insert(CollapseDuration, eng::tween::RectTweens::TweenScaleByCurves(
                                           transform(), curveXAppear, curveYAppear, ClaimScaleDuration));
    sequence->SetTarget(&gameObject());
}

void QuestElementUI::KillTweens() { (void)eng::tween::TweenManager::Current().Kill(this); }

void QuestElementUI::Dispose() {
    for (const auto& wrapper : _gameObjectWrappers)
        if (wrapper) wrapper->Dispose();
    // Emptied so that OnDestroy, which walks the same list, does not dispose a wrapper a second
    // time.
    _gameObjectWrappers.clear();
    _disposable.Clear();
    eng::Destroy(&gameObject());
}

// Also covers a row that is destroyed without Dispose, for example together with its window. Both
// tween targets are killed, the component for the bar and the game object for the row's own
// animations.
void QuestElementUI::OnDestroy() {
    for (const auto& wrapper : _gameObjectWrappers)
        if (wrapper) wrapper->Dispose();
    _gameObjectWrappers.clear();
    _disposable.Clear();
    KillTweens();
    (void)eng::tween::TweenManager::Current().Kill(&gameObject());
}

} // namespace game
