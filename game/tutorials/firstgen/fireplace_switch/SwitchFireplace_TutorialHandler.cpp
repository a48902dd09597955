/*
 * Runs the fireplace switch tutorial as one coroutine that awaits its steps strictly in order. The
 * greeting step is its own; the fireplace, burn-mode and figure steps come from the furnace base,
 * which calls back here to report each event at the right moment. Input is locked for transitions
 * and freed wherever the player has to tap. An exception from a step skips everything after it,
 * including the storing of the pass.
 */
#include "game/tutorials/firstgen/fireplace_switch/SwitchFireplace_TutorialHandler.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenAwait.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/events/TutorialEvents.h"

namespace game {

eng::async::Task<> SwitchFireplace_TutorialHandler::ShowTutorial() {
    StopClock();
    {
        const eng::rx::ScopedDisposable outer(TouchLocker::Lock(this));
        const eng::rx::ScopedDisposable inner(TouchLocker::Lock(this));
        auto wait = Wait(1);
        co_await wait;
        auto load = LoadView();
        // The view has to be loaded before the first step, since the steps reach it through Ui().
        co_await load;
        // To InterfaceOpenHandler: the location's interface goes back to the map.
        UiInputBus::Send<std::string>(CloseBuilding, "");
    }
    auto hello = ProcessClickFireplaceStep();
    co_await hello;
    auto fires =
        PointAtFireplace(&Linked(firePlaceKey), [this] { SendEvent(TutorialEvents::Fireplace_click_2()); });
    co_await fires;
    // The test sees the current mode first: a furnace already in Mode2 satisfies it without a tap,
    // and the event is still sent.
    auto fire = PointAtBurnMode(
        Selector::Last, [](FurnaceMode mode) { return mode == FurnaceMode::Mode2; },
        [this] { SendEvent(TutorialEvents::Extra_fire_click()); });
    co_await fire;
    auto cost =
        ShowFigureAndClose(Figure::Outcome, [this] { SendEvent(TutorialEvents::Energy_hint_shown()); });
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
        const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        eng::Transform* moved = &camera.transform();
        // The goal is fixed when the flight starts. With the fireplace at (10, 0, 5) and an offset
        // of (0, 8, -6), the camera flies to (10, 8, -1); its rotation is not touched.
        const eng::Vector3 target = fireplace.transform().Position() + cameraOffset;
        auto tween = eng::tween::To([moved] { return moved->Position(); },
                                    [moved](eng::Vector3 p) { moved->SetPosition(p); }, target,
                                    static_cast<float>(CameraSeconds));
        auto flight = eng::tween::AwaitCompletion(tween, Token());
        co_await flight;
        // This waits for the flight to end because the view projects the indicator through the
        // camera just once; done earlier, the pointers would be left at an outdated point.
        Ui().ShowCredits(indicator.transform().Position());
    }
    // The lock is released by now so that the skip button can be tapped; without a tap the wait
    // ends after 10 seconds.
    auto greeting = FirstGen::DelayOrTap(GreetingSeconds, Ui().SkipClicks(), Token());
    co_await greeting;
    const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
    Ui().HideCredits(false);
}

void SwitchFireplace_TutorialHandler::Register(const eng::assets::AssetDatabase& assets, const char* key) {
    SwitchFireplace_UITutorial::Register(assets);
    TutorialHandlerTemplates::RegisterWithView<SwitchFireplace_TutorialHandler, SwitchFireplace_UITutorial>(
        key);
}

} // namespace game
