/*
 * Teaches the furnace's second burn mode in one straight run of steps. ShowTutorial lifts old
 * limits, clears the screen, makes the view and flies the camera to the fireplace. It then awaits
 * WaitEnterInContext and ShowCostAndExit in that order, because the first asks for the panel that
 * the second looks for. The view class supplies the hand, tap zone, darkness and speeches, and the
 * handler decides when they come and go.
 */
#include "game/tutorials/late/extraenergy/t_extra_energy_TutorialHandler.h"

#include <stdexcept>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/entities/LocationEntity.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/location/camera/ICameraContextSwitchController.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/tutorials/presentation/VignetteView.h"
#include "game/tutorials/presentation/ZoneTap.h"
#include "game/ui/planes/FurnacePanel.h"

namespace game {

void t_extra_energy_UITutorial::DeclareFields(TutorialViewFields& fields) const {
    BaseUITutorial::DeclareFields(fields);
    fields.Add(&t_extra_energy_UITutorial::globalVignette, FieldAccess::Public);
    fields.Add(&t_extra_energy_UITutorial::clickZoneCanvas, FieldAccess::Public);
    fields.Add(&t_extra_energy_UITutorial::changeModeCanvas, FieldAccess::Public);
}

// The position is read anew at each call of the lambda, so the hand can follow a moving object.
// Once the object is gone, or if none was given, the lambda yields the zero vector.
eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
t_extra_energy_UITutorial::ShowEnterContext(eng::Transform* worldTransform, std::function<void()> onClick) {
    const eng::ObjectRef<eng::GameObject> followed(worldTransform ? &worldTransform->gameObject() : nullptr);
    return ShowStep(HandleWorld([followed]() -> eng::Vector3 {
                        return followed ? followed->transform().Position() : eng::Vector3{};
                    }),
                    clickFireplaceZone, clickZoneCanvas, std::move(onClick));
}

eng::async::Task<> t_extra_energy_UITutorial::HideEnterContext() { return HideStep(clickZoneCanvas); }

// The hand is made first, but its handle reaches the caller only after the darkness and the
// explanation have come up.
eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
t_extra_energy_UITutorial::ShowToggle(eng::Transform* uiPosition) {
    std::shared_ptr<eng::rx::IDisposable> hand = HandleUI(uiPosition ? &uiPosition->gameObject() : nullptr);
    auto raised = RaiseWithVignette(changeModeCanvas, globalVignette);
    co_await raised;
    co_return hand;
}

eng::async::Task<> t_extra_energy_UITutorial::HideToggle() {
    return LowerWithVignette(changeModeCanvas, globalVignette);
}

void t_extra_energy_TutorialHandler::InjectFields(eng::di::Container& container) {
    _affector = container.Resolve<ITutorialContextAffector>();
    _cameraContextSwitchController = container.Resolve<ICameraContextSwitchController>();
    _locationInterfaceContextHandler = container.Resolve<ILocationInterfaceContextHandler>();
    _locationLinksProvider = container.Resolve<ILocationLinksProvider>();
}

// Gives null for a missing provider, an unknown key or an empty entry alike; callers that need the
// object turn null into an exception.
eng::GameObject* t_extra_energy_TutorialHandler::Linked(const std::string& key) const {
    if (!_locationLinksProvider) return nullptr;
    const auto& links = _locationLinksProvider->GuidProviders();
    const auto found = links.find(key);
    return found != links.end() && found->second ? &found->second->gameObject() : nullptr;
}

eng::async::Task<> t_extra_energy_TutorialHandler::ShowTutorial() {
    auto synced = WaitFirstSynced();
    co_await synced;
    if (_affector) {
        _affector->ResetOrdersCount();
        _affector->ResetDailyOrdersCount();
        _affector->ResetOrdersForBuildings();
    }
    LateTutorials::ClearScreen(ShowedPopupsProvider().get(), _locationInterfaceContextHandler.get(),
                               _cameraContextSwitchController.get());
    HoldClock();
    {
        // One lock spans the making of the view and the camera flight, so no touch interferes
        // before the hand is shown.
        const auto lock = TouchLocker::Lock(this);
        auto prepared = PrepareView();
        co_await prepared;
        auto moved = MoveCamera();
        co_await moved;
        lock->Dispose();
    }
    auto entered = WaitEnterInContext();
    co_await entered;
    auto shown = ShowCostAndExit();
    co_await shown;
    MarkPassed(TutorialConstants::_ExtraEnergy);
    ForceStop();
}

// Both objects are checked before the tween is built, so a missing one leaves the camera where it
// was.
eng::async::Task<> t_extra_energy_TutorialHandler::MoveCamera() {
    eng::GameObject* camera = Linked(CameraKey);
    eng::GameObject* fireplace = Linked(firePlaceKey);
    if (!camera) throw std::runtime_error(std::string("no scene object '") + CameraKey + "'");
    if (!fireplace) throw std::runtime_error(std::string("no scene object '") + firePlaceKey + "'");
    eng::Transform* moved = &camera->transform();
    // The target is worked out once, before the flight. A fireplace at (10, 0, 5) with an offset
    // of (0, 8, -6) sends the camera to (10, 8, -1).
    const eng::Vector3 target = fireplace->transform().Position() + cameraOffset;
    auto tween = eng::tween::To([moved] { return moved->Position(); },
                                [moved](eng::Vector3 p) { moved->SetPosition(p); }, target, CameraSeconds);
    auto flight = eng::tween::AwaitCompletion(tween, Token());
    co_await flight;
}

eng::async::Task<> t_extra_energy_TutorialHandler::WaitEnterInContext() {
    eng::GameObject* fireplace = Linked(firePlaceKey);
    if (!fireplace) throw std::runtime_error(std::string("no scene object '") + firePlaceKey + "'");
    t_extra_energy_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("no view");
    // Turns the tap callback into something the flow can await. It is shared because the callback
    // given to the view holds it too.
    auto tapped = std::make_shared<eng::rx::Subject<bool>>();
    auto entered = view->ShowEnterContext(&fireplace->transform(), [tapped] { tapped->OnNext(true); });
    const std::shared_ptr<eng::rx::IDisposable> context = co_await entered;
    auto tap = eng::async::FirstValue(tapped->AsObservable(), Token());
    co_await tap;
    // Two separate steps: the handle stops the hand and the tap zone, while HideEnterContext takes
    // down the canvas. The panel is asked for once both are done.
    if (context) context->Dispose();
    auto hidden = view->HideEnterContext();
    co_await hidden;
    // To InterfaceOpenHandler: the building's panel opens (ForceOpen).
    UiInputBus::Send<std::string>(OpenBuildingForce, firePlaceKey);
}

eng::async::Task<> t_extra_energy_TutorialHandler::ShowCostAndExit() {
    t_extra_energy_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("no view");
    auto first = Speak(view->ShowDialog1());
    co_await first;

    eng::ObjectRef<FurnacePanelView> panel;
    {
        const auto lock = TouchLocker::Lock(this);
        // Several panels may share this view type, so the building id picks the fireplace's own. A
        // panel whose model is not set yet is passed over and looked at again in a later frame.
        const auto search = FindBuildingContext<FurnacePanelView>(
            [](FurnacePanelView& candidate) {
                const FurnaceViewModel* model = candidate.Model();
                return model && model->BuidlingID() == firePlaceKey;
            },
            [&panel](FurnacePanelView& found) { panel = eng::ObjectRef<FurnacePanelView>(&found); });
        auto found = eng::async::WaitUntil([&panel] { return static_cast<bool>(panel); }, Token());
        if (!panel) co_await found;
        search->Dispose();
        lock->Dispose();
    }
    // The last selector is the one pointed at: of two, the second. An empty list becomes null and
    // fails just below.
    const auto& selectors = panel->ModeSelectorElements();
    ModeSelectorElement* selector = selectors.empty() ? nullptr : selectors.back().Get();
    if (!selector) throw std::runtime_error("the fireplace's panel has no mode selector");
    // Held by the handler too: a stop or a failure meanwhile puts the selector back.
    const TutorialHandle lift = TutorialHelpers::Overlay(selector);
    Disposables().Add(lift);

    std::shared_ptr<eng::rx::IDisposable> hand;
    {
        const auto lock = TouchLocker::Lock(this);
        auto toggle = view->ShowToggle(&selector->transform());
        hand = co_await toggle;
        lock->Dispose();
    }
    // Held by the handler as well, so a stop during the wait below removes the hand. In a full run
    // it is disposed here and again at the stop, so the handle must bear a second Dispose.
    if (hand) Disposables().Add(hand);
    IEcsContext* ecs = _ecsContext.get();
    // Watches the furnace's actual mode, not the tap on the selector, so the step counts only once
    // the switch took effect. A missing context, location or component reads as false and keeps
    // the wait going.
    const auto burnsExtra = [ecs] {
        const LocationEntity* location =
            ecs ? LocationContextOf(ecs->Contexts()).GetLocationEntity() : nullptr;
        return location && location->Has<ActualBurnModeComponent>() &&
               location->Get<ActualBurnModeComponent>().Value == FurnaceMode::Mode2;
    };
    auto extra = eng::async::WaitUntil(burnsExtra, Token());
    // A furnace already in its second mode goes straight on without waiting for a change.
    if (!burnsExtra()) co_await extra;
    {
        const auto lock = TouchLocker::Lock(this);
        SendSingleEvent(TutorialEvents::Tutorial1(TutorialEvents::Extra_fire_click::Step), TutorialName());
        if (hand) hand->Dispose();
        auto hidden = view->HideToggle();
        co_await hidden;
        lock->Dispose();
    }
    // The selector goes back only after the darkness is down; put back earlier, it would drop
    // beneath it in plain sight.
    if (lift) lift->Dispose();

    // Each speech is awaited before the next dialog is opened, so the two do not overlap.
    auto second = Speak(view->ShowDialog2());
    co_await second;
    auto third = Speak(view->ShowDialog3());
    co_await third;
}

} // namespace game
