/*
 * Drives two parts of the main screen from the first entry of QuestsToShow: a sliding panel that
 * prints it and a finger that points at where it is done. Construct stores the services and
 * subscribes to the QuestHelper feature, whose true value runs StartHandle. The panel polls the
 * list on a timer, while the finger goes by streams: the list's count sets the model, the model
 * picks the target, and the camera state drives the fade. Subscriptions capture a bare this, so
 * OnDestroy has to dispose their groups.
 */
#include "game/ui/indicators/hud/QuestPanel.h"

#include <algorithm>

#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/rx/Operators.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/gui/ui/Button.h"
#include "game/location/camera/CameraStateController.h"
#include "game/location/quests/QuestFollowService.h"
#include "game/ui/indicators/format/Formatter.h"
#include "game/ui/indicators/hud/HudCounters.h"
#include "game/ui/indicators/world/WorldIndicatorController.h"

namespace game {
namespace {

// Fill calls this on every refresh, so an object already in the wanted state is left alone, and an
// empty reference is passed over.
void SetActive(const eng::ObjectRef<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.Get(); o && o->ActiveSelf() != active) o->SetActive(active);
}

// For a component the switch acts on its whole game object. A reference to a GameObject takes the
// overload above, as a plain function wins over an equally good template.
template <typename T> void SetActive(const eng::ObjectRef<T>& component, bool active) {
    if (T* c = component.Get(); c && c->gameObject().ActiveSelf() != active)
        c->gameObject().SetActive(active);
}

} // namespace

// ---- the panel -------------------------------------------------------------------------------

void QuestUiController::Construct(std::shared_ptr<IQuestService> questService,
                                  std::shared_ptr<IAvailableFeature> availableFeature) {
    _questService = std::move(questService);
    _disposable.Clear();
    _handleDisposable.Clear();
    if (!availableFeature) return;
    availableFeature->IsAvailable(FeatureType::QuestHelper)
        ->Subscribe([this](const bool& available) {
            if (eng::CanvasGroup* group = canvasGroup.Get()) {
                group->SetAlpha(available ? 1.0f : 0.0f);
                // An unseen panel takes no taps: they reach the location behind it.
                group->SetBlocksRaycasts(available);
                group->SetInteractable(available);
            }
            if (available) StartHandle();
        })
        .AddTo(_disposable);
}

void QuestUiController::StartHandle() {
    // A second start replaces the first: two toggles per tap would leave the panel where it was.
    _handleDisposable.Clear();
    eng::rx::Interval(FillPeriodSeconds)
        .Subscribe([this](const int64_t&) { Fill(); })
        .AddTo(_handleDisposable);
    if (openByDefault)
        Show();
    else
        Hide();
    if (Button* button = trigButton.Get())
        button->OnClick()
            .Subscribe([this](Button*) {
                // The flag changes at the tap and not at the end of the slide, so a tap halfway
                // through a showing slide turns it back.
                if (IsShowed())
                    Hide();
                else
                    Show();
            })
            .AddTo(_handleDisposable);
}

void QuestUiController::Show() {
    _isShowed = true;
    SetActive(right, true);
    SetActive(left, false);
    SlideTo(showedAnchor);
}

void QuestUiController::Hide() {
    _isShowed = false;
    SetActive(right, false);
    SetActive(left, true);
    SlideTo(hidedAnchor);
}

// Both ends are local positions, so the anchors must lie in the same parent space as moveRoot. The
// old slide is killed first, as two tweens would write the same position. The time is fixed: a
// slide reversed after 0.25 s takes the full 0.5 s for its shorter way back.
void QuestUiController::SlideTo(const eng::ObjectRef<eng::GameObject>& anchor) {
    eng::GameObject* root = moveRoot.Get();
    const eng::GameObject* target = anchor.Get();
    if (!root || !target) return;
    eng::tween::TweenManager::Current().Kill(root);
    const eng::ObjectRef<eng::GameObject> moved(root);
    eng::tween::To([moved] { return moved ? moved->transform().LocalPosition() : eng::Vector3{}; },
                   [moved](eng::Vector3 at) {
                       if (eng::GameObject* o = moved.Get()) o->transform().SetLocalPosition(at);
                   },
                   target->transform().LocalPosition(), SlideSeconds)
        ->SetTarget(root);
}

// Reads the list afresh on each call, so it needs no subscription to a quest. With no service or
// an empty list, both labels and the completion sign are switched off.
void QuestUiController::Fill() {
    const bool any = _questService && _questService->QuestsToShow().Count() > 0;
    SetActive(description, any);
    SetActive(progressLabel, any);
    if (!any) {
        SetActive(completeRoot, false);
        return;
    }
    const QuestPtr& quest = _questService->QuestsToShow()[0];
    if (!quest) return;
    HudText::Write(description.Get(), quest->Description);
    HudText::Write(progressLabel.Get(), Formatter::Format(ProgressFormat,
                                                          BaseQuestModel::ShownProgress(
                                                              quest->Progress.Value(), quest->TargetProgress),
                                                          quest->TargetProgress));
    if (eng::Text* label = progressLabel.Get())
        label->SetColor(quest->IsCompleted() ? completeTextColor : notCompleteTextColor);
    SetActive(completeRoot, quest->IsCompleted());
}

void QuestUiController::OnDestroy() {
    // The slide is killed separately, as the tween manager holds it and neither group does.
    if (eng::GameObject* root = moveRoot.Get()) eng::tween::TweenManager::Current().Kill(root);
    _handleDisposable.Dispose();
    _disposable.Dispose();
}

// ---- the pointer -----------------------------------------------------------------------------

void FirstQuestFollowHelper::Construct(std::shared_ptr<IQuestService> questService,
                                       std::shared_ptr<IQuestFollowService> questFollowService,
                                       std::shared_ptr<IEcsContext> ecsContext,
                                       std::shared_ptr<IAvailableFeature> availableFeature,
                                       eng::di::Container& container) {
    _questService = std::move(questService);
    _questFollowService = std::move(questFollowService);
    _ecsContext = std::move(ecsContext);
    SetCameras(WorldIndicatorFrame::LocationCamera(container, true),
               WorldIndicatorFrame::LocationCamera(container, false));
    _disposable.Clear();
    _waitDisposable.Clear();
    Fade(0, FadeOutSeconds);
    // When an earlier start is still subscribed, this null reaches ConfigureForModel, which drops
    // the old quest's watch and hides the pointer.
    _model.SetValue(nullptr);
    if (!availableFeature) return;
    availableFeature->IsAvailable(FeatureType::QuestHelper)
        ->Subscribe([this](const bool& available) {
            if (available) StartHandle();
        })
        .AddTo(_disposable);
}

void FirstQuestFollowHelper::SetCameras(eng::Camera* inGameCamera, eng::Camera* uiCamera) {
    _gameCamera = inGameCamera;
    _uiCamera = uiCamera;
}

// Starts from the present opacity, so a fade cut short goes on without a jump: from 0.4 a fade-out
// runs to 0 in the full 0.3 s. The kill finds the old fade by the canvas group, which SetTarget
// names below; without it a fade-in and a fade-out could pull at the same opacity.
void FirstQuestFollowHelper::Fade(float alpha, float seconds) {
    eng::CanvasGroup* group = fingerCanvas.Get();
    if (!group) return;
    eng::tween::TweenManager::Current().Kill(group);
    const eng::ObjectRef<eng::CanvasGroup> faded(group);
    eng::tween::To([faded] { return faded ? faded->Alpha() : 0.0f; },
                   [faded](float value) {
                       if (eng::CanvasGroup* g = faded.Get()) g->SetAlpha(value);
                   },
                   alpha, seconds)
        ->SetTarget(group);
}

// Order matters here: the old groups are cleared before the model is reset, and the list's watch
// is set up before ConfigureForModel is subscribed to the model. Without a camera controller or a
// quest service it returns before the clearing, so nothing starts and nothing ends.
void FirstQuestFollowHelper::StartHandle() {
    CameraStateController* camera = cameraStateController.Get();
    if (!camera || !_questService) return;
    // A new start ends the previous one's watch, timer and follows.
    _handleDisposable.Clear();
    _waitDisposable.Clear();
    _taskDisposable.Clear();
    _disposables.Clear();
    _model.SetValue(nullptr);

    camera->CurrentState()
        .Subscribe([this](const CameraState& state) { onIdle.SetValue(state == CameraState::World); })
        .AddTo(_handleDisposable);
    _questService->QuestsToShow()
        .ObserveCountChanged(true)
        .Subscribe([this](const int& count) {
            // An empty list gives null, which ConfigureForModel takes as nothing to point at.
            _model.SetValue(count > 0 ? _questService->QuestsToShow()[0] : nullptr);
        })
        .AddTo(_handleDisposable);
    _model.Subscribe([this](const QuestPtr& model) { ConfigureForModel(model, _taskDisposable); })
        .AddTo(_handleDisposable);
    onIdle
        .Subscribe([this](const bool& idle) {
            // A pending timer is dropped at each change of view. With a delay of 5, leaving the
            // world view after 3 s cancels the fade-in, and coming back waits the whole 5 s again;
            // otherwise the old timer would show the finger over a building view.
            _waitDisposable.Clear();
            if (!idle) {
                Fade(0, FadeOutSeconds);
                return;
            }
            eng::rx::Timer(delay)
                .Subscribe([this](const int64_t&) { Fade(1, FadeInSeconds); })
                .AddTo(_waitDisposable);
        })
        .AddTo(_handleDisposable);
}

// Moves the pointer from the old quest to the new one: clearing the group ends the old progress
// watch and follow, and the new ones go into the same group. StartHandle passes _taskDisposable
// for it. A null model or a quest without a result stops after the pointer is hidden.
void FirstQuestFollowHelper::ConfigureForModel(const QuestPtr& model, eng::rx::CompositeDisposable& group) {
    group.Clear();
    SetActive(elementPositionizer, false);
    if (!model || !_questFollowService) return;
    const std::shared_ptr<GoneResult> result = _questFollowService->GetResult(model->Id);
    if (!result) return;
    // Held weakly, since the subscription hangs on the quest's own Progress and a strong pointer
    // could keep the quest alive through itself.
    const std::weak_ptr<BaseQuestModel> quest = model;
    model->Progress.AsObservable()
        .ThrottleFrame(1)
        .Subscribe([this, quest](const float&) {
            const auto q = quest.lock();
            // A quest that is gone counts as finished and hides the pointer.
            SetActive(elementPositionizer, q && !q->IsCompleted());
        })
        .AddTo(group);
    if (const auto* building = dynamic_cast<const GoBuilding*>(result.get())) {
        BuildingEntity* entity =
            _ecsContext ? GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), building->BuildingId)
                        : nullptr;
        eng::Transform* root = entity ? WorldIndicatorFrame::BuildingInfoRoot(entity) : nullptr;
        if (root) group.Add(HandleWorld(root));
        return;
    }
    // The corner already lies in the interface's space, so it is followed without conversion.
    if (dynamic_cast<const GoExpedition*>(result.get()))
        if (eng::GameObject* corner = expeditionsRoot.Get()) group.Add(HandleUI(&corner->transform()));
}

std::shared_ptr<eng::rx::CompositeDisposable> FirstQuestFollowHelper::HandleWorld(eng::Transform* position) {
    return Follow(position, true);
}

std::shared_ptr<eng::rx::CompositeDisposable> FirstQuestFollowHelper::HandleUI(eng::Transform* position) {
    return Follow(position, false);
}

// Places the pointer anew on each update, as the target or the camera may move. The returned group
// lets the caller stop it; _disposables holds the same group, so the next StartHandle or OnDestroy
// ends it even when the caller keeps nothing.
std::shared_ptr<eng::rx::CompositeDisposable> FirstQuestFollowHelper::Follow(eng::Transform* position,
                                                                             bool world) {
    auto follow = std::make_shared<eng::rx::CompositeDisposable>();
    // The target is followed while its object exists.
    const eng::ObjectRef<eng::GameObject> target(position ? &position->gameObject() : nullptr);
    eng::rx::EveryUpdate()
        .Subscribe([this, target, world](const int64_t&) {
            const eng::GameObject* at = target.Get();
            eng::GameObject* pointer = elementPositionizer.Get();
            if (!at || !pointer) return;
            const eng::Vector3 point = at->transform().Position();
            pointer->transform().SetPosition(world ? World2UI(point) : point);
        })
        .AddTo(*follow);
    _disposables.Add(follow);
    return follow;
}

eng::Vector3 FirstQuestFollowHelper::World2UI(eng::Vector3 world) const {
    const eng::Camera* game = _gameCamera.Get();
    const eng::Camera* ui = _uiCamera.Get();
    // Without both cameras the point comes back unconverted.
    if (!game || !ui) return world;
    // The interface's space is the screen of the UI camera, where the main screen's canvas lies.
    eng::Vector3 at = WorldIndicatorFrame::ScreenPoint(*game, *ui, world);
    // The depth is this component's own: a screen point of (3, 4, 10) with the component at z = -2
    // gives (3, 4, -2).
    at.z = transform().Position().z;
    return at;
}

void FirstQuestFollowHelper::OnDestroy() {
    // The fade is registered with the tween manager under the canvas group, outside the groups
    // disposed below.
    if (eng::CanvasGroup* group = fingerCanvas.Get()) eng::tween::TweenManager::Current().Kill(group);
    _handleDisposable.Dispose();
    _waitDisposable.Dispose();
    _taskDisposable.Dispose();
    _disposable.Dispose();
    _disposables.Dispose();
}

} // namespace game
