#include "game/tutorials/firstgen/fireplace_switch/SwitchFireplace_TutorialHandler.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/Tweens.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/entities/LocationEntity.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/location/buildings/LocationBuildingHandler.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/events/TutorialEvents.h"
#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_UITutorial.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/ui/planes/FurnacePanel.h"

namespace game {

eng::async::Task<> SwitchFireplace_TutorialHandler::ShowTutorial() {
    StopClock();
    {
        FirstGen::StepLock outer(this);
        FirstGen::StepLock inner(this);
        auto wait = Wait(1);
        co_await wait;
        auto load = LoadView();
        co_await load;
        UiInputBus::Send<std::string>(CloseBuilding, "");
    }
    auto hello = ProcessClickFireplaceStep();
    co_await hello;
    auto fires = GoingToFires();
    co_await fires;
    auto fire = SwitchFire();
    co_await fire;
    auto cost = ShowCostAndExit();
    co_await cost;
    SendEvent(TutorialEvents::CompleteMainTutorial());
    // Stored and published only now that every step has run.
    TutorialPassService()->MarkTutorialPassed(TutorialConstants::SwitchFireTo2StateTutorial);
    Finish();
}

eng::async::Task<> SwitchFireplace_TutorialHandler::ProcessClickFireplaceStep() {
    eng::GameObject& camera = Linked(CameraKey);
    eng::GameObject& fireplace = Linked(firePlaceKey);
    eng::GameObject& indicator = Linked(TemperatureIndicatorKey);
    {
        FirstGen::StepLock lock(this);
        eng::Transform* moved = &camera.transform();
        const eng::Vector3 target = fireplace.transform().Position() + cameraOffset;
        auto tween = eng::tween::To([moved] { return moved->Position(); },
                                    [moved](eng::Vector3 p) { moved->SetPosition(p); }, target,
                                    static_cast<float>(CameraSeconds));
        auto flight = eng::tween::AwaitCompletion(tween, Token());
        co_await flight;
        Ui().ShowCredits(indicator.transform().Position());
    }
    auto greeting = FirstGen::DelayOrTap(GreetingSeconds, Ui().SkipClicks(), Token());
    co_await greeting;
    FirstGen::StepLock lock(this);
    Ui().HideCredits(false);
}

eng::async::Task<> SwitchFireplace_TutorialHandler::GoingToFires() {
    eng::GameObject& fireplace = Linked(firePlaceKey);
    FirstGen::ScopedHandle hint;
    {
        FirstGen::StepLock lock(this);
        hint.Reset(Ui().ShowOpenFirePlace(&fireplace));
        auto wait = Wait(0.5);
        co_await wait;
    }
    // Only a tap made from here on counts.
    auto tap = eng::async::FirstValue(Ui().OnZoneClicked.AsObservable(), Token());
    co_await tap;
    SendEvent(TutorialEvents::Fireplace_click_2());
    hint.Release();
    FirstGen::StepLock lock(this);
    Ui().HideOpenFirePlace(false);
    auto* building = fireplace.GetComponent<LocationBuildingHandler>();
    BaseBuildingOpenHandler* open = building ? building->GetHandler<BaseBuildingOpenHandler>() : nullptr;
    if (!open) throw std::runtime_error("the fireplace has no building handler");
    _handler = open;
    open->ForceOpen();
}

eng::async::Task<> SwitchFireplace_TutorialHandler::SwitchFire() {
    FurnacePanelView* panel = nullptr;
    {
        FirstGen::StepLock lock(this);
        auto found = WaitPanel<FurnacePanelView>();
        panel = co_await found;
    }
    const auto& selectors = panel->ModeSelectorElements();
    ModeSelectorElement* selector = selectors.empty() ? nullptr : selectors.back().Get();
    if (!selector) throw std::runtime_error("the furnace panel has no burn mode selector");
    {
        FirstGen::StepLock lock(this);
        auto shown = Ui().ShowChangeToggle(BaseUpgrade_UITutorial::CentreOf(&selector->gameObject()));
        co_await shown;
    }
    {
        FirstGen::ScopedHandle lift(TutorialHelpers::Overlay(selector));
        auto second = Until([this] {
            const LocationEntity* location = Location();
            return location && location->Has<ActualBurnModeComponent>() &&
                   location->Get<ActualBurnModeComponent>().Value == FurnaceMode::Mode2;
        });
        co_await second;
        SendEvent(TutorialEvents::Extra_fire_click());
    }
    FirstGen::StepLock lock(this);
    auto hidden = Ui().HideChangeToggle(false);
    co_await hidden;
}

eng::async::Task<> SwitchFireplace_TutorialHandler::ShowCostAndExit() {
    FurnacePanelView* panel = nullptr;
    {
        FirstGen::StepLock lock(this);
        auto found = WaitPanel<FurnacePanelView>();
        panel = co_await found;
    }
    eng::GameObject* outcome = panel->OutComeRoot();
    if (!outcome) throw std::runtime_error("the furnace panel has no outcome figure");
    {
        FirstGen::StepLock lock(this);
        auto shown = Ui().ShowIncome(BaseUpgrade_UITutorial::CentreOf(outcome));
        co_await shown;
    }
    {
        FirstGen::ScopedHandle lift(TutorialHelpers::Overlay(outcome));
        auto wait = Wait(2);
        co_await wait;
    }
    SendEvent(TutorialEvents::Energy_hint_shown());
    FirstGen::StepLock lock(this);
    auto hidden = Ui().HideIncome(false);
    co_await hidden;
    if (_handler) _handler->Open();
    auto wait = Wait(1);
    co_await wait;
}

void SwitchFireplace_TutorialHandler::Register(const eng::assets::AssetDatabase& assets, const char* key) {
    SwitchFireplace_UITutorial::Register(assets);
    TutorialHandlerTemplates::Register<SwitchFireplace_TutorialHandler>(
        key, [](eng::GameObject&, SwitchFireplace_TutorialHandler& handler) {
            handler.uiPrefab = TemplateReference(SwitchFireplace_UITutorial::Address);
        });
}

} // namespace game
