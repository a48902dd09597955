/*
 * Guides the player from the main screen into a first expedition: a hand on the expedition button,
 * then the popup's rewards, its buttons and two speeches. ShowTutorial first subscribes to popup
 * events, then awaits GoingToExpeditionClick and GoToExpeditionClick in turn; the event callback
 * stores the popup in _expeditionPopup, which is what lets the first of them finish. The view
 * either follows an object each frame through _followed or holds its pointers at a fixed position.
 * Input is locked in every stretch where the player is only meant to watch.
 */
#include "game/tutorials/expedition/Expedition_TutorialHandler.h"

#include <stdexcept>

#include "engine/async/FrameWaits.h"
#include "engine/core/App.h"
#include "engine/render/SceneWalk.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/foundation/contracts/PopupData.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/gui/input/ScopedInputLock.h"
#include "game/gui/input/TouchLocker.h"
#include "game/tutorials/core/events/TutorialEvents.h"
#include "game/tutorials/presentation/BaseUITutorial.h"
#include "game/tutorials/presentation/PopupOnScreen.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/tutorials/presentation/VignetteView.h"
#include "game/ui/indicators/hud/HudClock.h"
#include "game/ui/popups/expedition/ExpeditionPopupController.h"

namespace game {
namespace {

// Where the hands point on an interface object: the middle of its rectangle (an object's position
// is its pivot, which may sit on an edge, as the main screen's buttons' does), else its position.
eng::Vector3 PointOn(const eng::GameObject& object) {
    const eng::Vector3 position = object.transform().Position();
    const auto* rect = object.GetComponent<eng::RectTransform>();
    if (!rect) return position;
    const eng::Vector2 middle = rect->WorldRect().Center();
    // A rectangle spanning x 0 to 200 and y 0 to 80 with its pivot on the left edge gives (100,
    // 40), not (0, 40); the depth stays the object's own.
    return {middle.x, middle.y, position.z};
}

// Fails with the missing part's name, so callers may use the object freely after this call.
eng::Vector3 PositionOf(const eng::GameObject* object, const char* what) {
    if (!object) throw std::runtime_error(std::string("the expedition popup has no ") + what);
    return PointOn(*object);
}

} // namespace

// ---- view ---------------------------------------------------------------------------------------

void Expedition_UITutorial::Show() {
    // Running fades are stopped before the alphas are set to 0; one left alive would go on writing
    // its own values over them.
    KillTwins();
    _disposable.Clear();
    _followed = nullptr;
    for (VignetteView* vignette : {overlayVignetteView, onlyOneVingette})
        if (vignette) eng::async::Forget(vignette->Hide(true));
    for (eng::CanvasGroup* group : {goExpeditionCanvas, rewardCanvas, buttonsCanvas})
        if (group) group->SetAlpha(0);
}

eng::async::Task<> Expedition_UITutorial::Hide() {
    _disposable.Clear();
    KillTwins();
    co_return;
}

// Tweens are found by their target, so only fades on these three groups end. With no current app
// the tween manager is not asked for at all.
void Expedition_UITutorial::KillTwins() {
    if (!eng::App::HasCurrent()) return;
    for (eng::CanvasGroup* group : {goExpeditionCanvas, rewardCanvas, buttonsCanvas})
        if (group) eng::tween::TweenManager::Current().Kill(group);
}

eng::async::Task<> Expedition_UITutorial::AffectCanvas(eng::CanvasGroup* group, float alpha) {
    return TutorialHelpers::AffectCanvas(group, alpha);
}

// While a target is set, its position is read again on each update, so the pointers keep to a
// button that moves. A target that is gone leaves them where they were.
void Expedition_UITutorial::Update() {
    if (_followed) PlacePointers(PointOn(*_followed));
}

void Expedition_UITutorial::PlacePointers(eng::Vector3 position) {
    for (eng::GameObject* pointer : indicatorElementRoots)
        if (pointer) pointer->transform().SetPosition(position);
}

void Expedition_UITutorial::PointAt(eng::GameObject* target) {
    _followed = eng::ObjectRef<eng::GameObject>(target);
}

eng::async::Task<> Expedition_UITutorial::ShowGoToExpedition() {
    if (goExpeditionCanvas) {
        // The hint must not take the tap: the player has to reach the real button beneath it.
        goExpeditionCanvas->SetBlocksRaycasts(false);
        eng::async::Forget(AffectCanvas(goExpeditionCanvas, 1));
    }
    co_return;
}

// The flag is ignored, so true and false act alike, and the task completes without waiting for the
// fade.
eng::async::Task<> Expedition_UITutorial::HideGoToExpedition(bool /*isImmediately*/) {
    _followed = nullptr;
    if (goExpeditionCanvas) {
        eng::async::Forget(AffectCanvas(goExpeditionCanvas, 0));
        goExpeditionCanvas->SetBlocksRaycasts(false);
    }
    co_return;
}

eng::async::Task<> Expedition_UITutorial::ShowWith(eng::CanvasGroup* group, VignetteView* vignette,
                                                   eng::Vector3 uiPosition) {
    // Following must end before the pointers are placed, or the next Update would pull them back
    // to the old target.
    _followed = nullptr;
    PlacePointers(uiPosition);
    if (vignette) vignette->SetBlocksRaycasts(true);
    if (group) {
        group->SetBlocksRaycasts(true);
        eng::async::Forget(AffectCanvas(group, 1));
    }
    // The task lasts as long as the vignette's showing; without a vignette it ends at once, with
    // the group still fading in.
    if (!vignette) co_return;
    auto shown = vignette->Show(false);
    co_await shown;
}

eng::async::Task<> Expedition_UITutorial::HideWith(eng::CanvasGroup* group, VignetteView* vignette,
                                                   bool isImmediately) {
    if (group) eng::async::Forget(AffectCanvas(group, 0));
    if (!vignette) co_return;
    auto hidden = vignette->Hide(isImmediately);
    co_await hidden;
    // The vignette goes on blocking taps until it is fully hidden; released earlier, it would let
    // them through while it is still visible.
    vignette->SetBlocksRaycasts(false);
}

eng::async::Task<> Expedition_UITutorial::ShowRewards(eng::Vector3 uiPosition) {
    return ShowWith(rewardCanvas, onlyOneVingette, uiPosition);
}
eng::async::Task<> Expedition_UITutorial::HideRewards(bool isImmediately) {
    return HideWith(rewardCanvas, onlyOneVingette, isImmediately);
}
eng::async::Task<> Expedition_UITutorial::ShowButton(eng::Vector3 uiPosition) {
    return ShowWith(buttonsCanvas, overlayVignetteView, uiPosition);
}
eng::async::Task<> Expedition_UITutorial::HideButton(bool isImmediately) {
    return HideWith(buttonsCanvas, overlayVignetteView, isImmediately);
}

std::shared_ptr<TutorialCharacterDialog::HideHandler> Expedition_UITutorial::ShowDialog1() {
    return BaseUITutorial::Dialog(dialog1);
}

std::shared_ptr<TutorialCharacterDialog::HideHandler> Expedition_UITutorial::ShowDialog2() {
    return BaseUITutorial::Dialog(dialog2);
}

// ---- handler ------------------------------------------------------------------------------------

void Expedition_TutorialHandler::Construct(std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                                           std::shared_ptr<IExpeditionService> expeditionService,
                                           std::shared_ptr<IAvailableFeaturesService> availableFeature,
                                           eng::di::Container& container) {
    // The base is set up first. Later steps allow for any of the three services being null:
    // ShowTutorial tests the event buses and the features, GoToExpeditionClick the expeditions.
    ComponentTutorialHandlerBase::Construct(container);
    _eventBusesProvider = std::move(eventBusesProvider);
    _expeditionService = std::move(expeditionService);
    _availableFeature = std::move(availableFeature);
}

void Expedition_TutorialHandler::OnStop() {
    // A run can be stopped at any wait, so touch locks still held in this handler's name are
    // lifted here.
    TouchLocker::UnlockAll(static_cast<const eng::Component*>(this));
    // Stored once an expedition is under way: whatever ended the run after that, the chain goes on.
    if (_passTutorialDisposable) _passTutorialDisposable->Dispose();
}

eng::async::Task<> Expedition_TutorialHandler::ShowTutorial() {
    // Only the first showing of an expedition popup counts.
    auto watch = std::make_shared<eng::rx::CompositeDisposable>();
    // Being among the run's disposables, the subscription ends with a stop. It is made before the
    // view loads, so a popup that shows during loading is not missed.
    Disposables().Add(watch);
    if (_eventBusesProvider)
        _eventBusesProvider->Get(GuiEventBusConstants::Popups::Key)
            .OnTriggered()
            .Subscribe([this, watch](const EventBusData& e) {
                // Other events, other data and other popups are passed over and leave the
                // subscription running.
                if (e.Key != GuiEventBusConstants::Popups::Showing) return;
                const auto data = std::dynamic_pointer_cast<PopupData>(e.Data);
                if (!data || !data->Popup) return;
                auto* popup = TutorialHelpers::PopupOnScreen<ExpeditionPopupController>(data->Popup);
                if (!popup) return;
                _expeditionPopup = eng::ObjectRef<ExpeditionPopupController>(popup);
                // The callback holds watch and watch holds the subscription; clearing it breaks
                // that circle as well as ending the listening.
                watch->Clear();
            })
            .AddTo(*watch);

    auto loaded = LoadView();
    co_await loaded;
    if (_availableFeature) _availableFeature->AffectAvailable(FeatureType::Expedition_MainScreen, true);

    auto going = GoingToExpeditionClick();
    co_await going;
    auto gone = GoToExpeditionClick();
    co_await gone;

    // GoToExpeditionClick has already disposed this, and OnStop does so again without resetting
    // the pointer, so its Dispose must bear repeated calls.
    if (_passTutorialDisposable) _passTutorialDisposable->Dispose();
    ForceStop();
}

eng::async::Task<> Expedition_TutorialHandler::GoingToExpeditionClick() {
    Expedition_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("no view");
    SendEvent(TutorialEvents::ExpeditionCompleteEvent("start"));
    auto shown = view->ShowGoToExpedition();
    co_await shown;
    // The button shows once its feature is on; the pointers follow it from then on.
    bool pointed = false;
    // Checks once per frame. If the button first appears in the third frame, two searches come
    // back empty, the third sets the target, and later frames only wait for the popup. If the
    // popup is already known, the loop is skipped and nothing is pointed at.
    while (!_expeditionPopup) {
        if (!pointed) {
            const std::vector<ExpeditionButtonHandler*> buttons =
                eng::FindActiveComponents<ExpeditionButtonHandler>();
            if (!buttons.empty()) {
                view->PointAt(&buttons.front()->gameObject());
                pointed = true;
            }
        }
        auto frame = eng::async::NextFrame(Token());
        co_await frame;
    }
    const ScopedInputLock lock(this);
    auto hidden = view->HideGoToExpedition(false);
    co_await hidden;
}

eng::async::Task<> Expedition_TutorialHandler::GoToExpeditionClick() {
    Expedition_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("no view");
    {
        // Covers the whole rewards step, from the popup's opening to the end of the hiding. The
        // block ends before the buttons are shown, because there the player has to tap.
        const ScopedInputLock lock(this);
        auto opened = eng::async::WaitUntil([this] { return static_cast<bool>(_expeditionPopup); }, Token());
        co_await opened;
        auto settle = eng::async::Delay(RewardsDelaySeconds, eng::TimeKind::Scaled, Token());
        co_await settle;
        ExpeditionPopupController* popup = _expeditionPopup.Get();
        if (!popup) throw std::runtime_error("the expedition popup closed before its rewards were shown");
        // Measured after the settling delay, since ShowRewards places the pointers once and does
        // not follow the popup. A missing rewards area throws here, before Overlay is given it.
        const eng::Vector3 at = PositionOf(popup->RewardsRoot(), "rewards area");
        // The rewards show above their darkening while they are pointed at.
        eng::rx::CompositeDisposable lifted;
        lifted.Add(TutorialHelpers::Overlay(popup->RewardsRoot()));
        auto rewards = view->ShowRewards(at);
        co_await rewards;
        auto look = eng::async::Delay(RewardsSeconds, eng::TimeKind::Scaled, Token());
        co_await look;
        auto hidden = view->HideRewards(false);
        co_await hidden;
        // Only after the darkening is gone are the rewards put back, so they do not drop beneath
        // it while it fades.
        lifted.Dispose();
    }
    {
        ExpeditionPopupController* popup = _expeditionPopup.Get();
        if (!popup) throw std::runtime_error("the expedition popup closed before its buttons were shown");
        eng::GameObject* buttons = popup->ExpeditionButtonsRoot();
        const eng::Vector3 at = PositionOf(buttons, "buttons");
        eng::rx::CompositeDisposable lifted;
        lifted.Add(TutorialHelpers::Overlay(buttons));
        auto shown = view->ShowButton(at);
        co_await shown;
        // The condition holds its own reference to the service rather than this. A null service
        // meets it at once, so the tutorial goes on instead of waiting forever.
        const std::shared_ptr<IExpeditionService> expeditions = _expeditionService;
        auto underWay = eng::async::WaitUntil(
            [expeditions] { return !expeditions || expeditions->HasActualExpedition().Value(); }, Token());
        co_await underWay;
        // Taken only once an expedition is under way, so a run stopped earlier leaves OnStop
        // nothing to dispose. From here on, a stop during the hiding or the speeches still
        // disposes it.
        _passTutorialDisposable =
            TutorialPassService()->MarkTutorialPassedDelayed(TutorialConstants::ExpeditionTutorial);
        SendEvent(TutorialEvents::Tutorial1("expedition_start"));
        SendEvent(TutorialEvents::ExpeditionCompleteEvent("complete"));
        auto hidden = view->HideButton(false);
        co_await hidden;
    }
    // Input stays locked through both speeches, up to the end of the method.
    const ScopedInputLock lock(this);
    for (int speech = 0; speech < 2; ++speech) {
        const auto hide = speech == 0 ? view->ShowDialog1() : view->ShowDialog2();
        auto spoken = eng::async::Delay(DialogSeconds, eng::TimeKind::Scaled, Token());
        co_await spoken;
        // A missing dialog still takes up its DialogSeconds, but there is nothing to hide.
        // Otherwise the first dialog is fully hidden before the second is shown.
        if (!hide) continue;
        auto hidden = hide->Hide(false);
        co_await hidden;
    }
    if (_passTutorialDisposable) _passTutorialDisposable->Dispose();
}

} // namespace game
