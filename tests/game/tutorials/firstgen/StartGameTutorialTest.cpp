// The start game tutorial on the running location: beside the chain, whose first tutorial leads a
// fresh install, its start handler starts it from the debug console; played by taps on what it
// points at.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/debug/DebugConsole.h"
#include "engine/render/VirtualCamera.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/firstgen/start_game/StartGame_TutorialHandler.h"
#include "game/ui/planes/FurnacePanel.h"
#include "tests/game/tutorials/firstgen/FirstGenRun.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TutorialPasses.h"

using namespace game;
using H = StartGame_TutorialHandler;

namespace {

// Past the chain, so that no other tutorial runs, and not past the start game tutorial.
const std::string Fresh = test::PastTheChainWithout({"FirstInGameTutorial"});

// Starts the tutorial while it is being constructed, so a test begins by waiting for the greeting.
struct StartGameRun : test::FirstGenRun {
    StartGameRun() : FirstGenRun(Fresh) {
        // ASSERT macros cannot be used in a constructor. Without a location the start is skipped,
        // and the failure is left to the test's own checks.
        if (location) eng::debug::DebugConsole::Invoke("Tutorials", "Start start-tutorial");
    }
    [[nodiscard]] StartGame_UITutorial* Ui() const { return View<H>(); }
    // Null once the handler is gone, so a test that needs the camera after a stop has to take the
    // pointer before it.
    [[nodiscard]] eng::VirtualCamera* Camera() const {
        H* handler = Handler<H>();
        return handler ? handler->virtualCamera : nullptr;
    }
    [[nodiscard]] bool Greets() const { return Ui() && IsShown(Ui()->helloCanvas); }
    [[nodiscard]] bool PointsAtFireplace() const { return Ui() && IsShown(Ui()->furnaceCandler); }
    // Finds the furnace panel among the current plane controllers, skipping empty entries and
    // views of other types. An inactive view does not count, so null also means that the panel is
    // closed.
    [[nodiscard]] FurnacePanelView* Panel() const {
        for (const auto& controller : location->Resolve<IPlanesController>()->ActualControllers())
            if (auto* view = controller ? dynamic_cast<FurnacePanelView*>(controller->View()) : nullptr;
                view && view->gameObject().ActiveInHierarchy())
                return view;
        return nullptr;
    }
};

} // namespace

// Plays the whole tutorial once: the greeting runs out by itself, the fireplace is tapped, the
// burning mode is set on the location, and the income hint ends without a tap.
TEST(StartGameTutorialTest, LeadsFromTheGreetingThroughTheFireplaceToTheIncomeAndIsMarkedAtTheEnd) {
    eng::test::LogCapture log;
    StartGameRun run;
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&run] { return run.Greets(); }))
        << "the console starts it whatever the passes say";
    // While the tutorial runs, orders and daily tasks are held at 0 and the clock stands still;
    // the end of the test checks that the daily limit and the clock come back.
    EXPECT_EQ(run.Orders(), 0);
    EXPECT_EQ(run.DailyMax(), 0);
    EXPECT_FALSE(run.Ticking());
    ASSERT_NE(run.Camera(), nullptr);
    EXPECT_TRUE(run.Camera()->gameObject().ActiveInHierarchy());
    // The largest int puts the tutorial's camera ahead of the others. After the fireplace tap it
    // falls to the smallest int and its object is switched off.
    EXPECT_EQ(run.Camera()->Priority(), std::numeric_limits<int>::max());
    EXPECT_EQ(run.Steps(), std::vector<std::string>{"start"});

    // A fireplace tap during the greeting is not kept for the fireplace step.
    run.Ui()->OnZoneClicked.OnNext(0);
    run.Seconds(9);
    EXPECT_TRUE(run.Greets()) << "the greeting lasts 10 s without a tap";
    ASSERT_TRUE(run.Until([&run] { return run.PointsAtFireplace(); }, 2));
    // Leaves time for an early tap that had been kept to take effect; it would show as a second
    // step.
    run.Seconds(1);
    EXPECT_EQ(run.Steps(), std::vector<std::string>{"start"}) << "the early tap was not counted";
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);

    run.Tap(&run.Ui()->fireplaceButton->gameObject());
    EXPECT_EQ(run.Steps(), (std::vector<std::string>{"start", "fireplace_click"}));
    EXPECT_EQ(run.Camera()->Priority(), std::numeric_limits<int>::min()) << "the camera goes back to the rig";
    EXPECT_FALSE(run.Camera()->gameObject().ActiveInHierarchy());
    ASSERT_TRUE(run.Until([&run] { return run.Ui() && run.IsShown(run.Ui()->switchToggleCanvas); }, 5));
    EXPECT_EQ(run.Passed(), Fresh) << "nothing stored before the last step";

    FurnacePanelView* panel = run.Panel();
    ASSERT_NE(panel, nullptr);
    // The mode is set directly on the location instead of through the panel's switch. None for 0.5
    // s leaves the steps at 2, then Mode1 brings them to 3.
    run.Location().Replace<ActualBurnModeComponent>(FurnaceMode::None);
    run.Seconds(0.5);
    EXPECT_EQ(run.Steps().size(), 2u) << "a furnace without a burning mode keeps the step waiting";
    run.Location().Replace<ActualBurnModeComponent>(FurnaceMode::Mode1);
    ASSERT_TRUE(run.Until([&run] { return run.Steps().size() == 3; }, 2));
    EXPECT_EQ(run.Steps().back(), "fireplace_on");
    ASSERT_TRUE(run.Until([&run] { return run.Ui() && run.IsShown(run.Ui()->incomeCanvas); }, 2));

    // No tap is made on the income hint, so within these 6 s the tutorial has to end without the
    // player.
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() == nullptr; }, 6))
        << "the tutorial ends by itself";
    EXPECT_EQ(run.Passed(), test::With(Fresh, "FirstInGameTutorial"));
    EXPECT_EQ(run.Steps(), (std::vector<std::string>{"start", "fireplace_click", "fireplace_on"}));
    EXPECT_EQ(run.DailyMax(), 5) << "the location's five daily tasks are given back";
    EXPECT_TRUE(run.Ticking()) << "the limits stay after a normal end, the clock runs again";
    EXPECT_EQ(run.Panel(), nullptr) << "the fireplace is closed again";
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(log.Errors(), 0u);
}

// Takes the short way through both waits: a tap instead of the 10 s, and a furnace that burns
// before its step is reached.
TEST(StartGameTutorialTest, ASkipTapEndsTheGreetingAndABurningFurnacePassesAtOnce) {
    StartGameRun run;
    ASSERT_TRUE(run.Until([&run] { return run.Greets(); }));
    // Set during the greeting, well before the fireplace step. The mode does not change again, so
    // that step has to look at the current value and not wait for a change.
    run.Location().Replace<ActualBurnModeComponent>(FurnaceMode::Mode2);
    run.Tap(&run.Ui()->skipButton->gameObject());
    ASSERT_TRUE(run.Until([&run] { return run.PointsAtFireplace(); }, 1)) << "the tap ends the greeting";
    run.Seconds(0.6);
    run.Tap(&run.Ui()->fireplaceButton->gameObject());
    // The three steps are start, fireplace_click and fireplace_on; the last one arrives although
    // nothing touched the furnace after the tap.
    ASSERT_TRUE(run.Until([&run] { return run.Steps().size() == 3; }, 3));
    EXPECT_EQ(run.Steps().back(), "fireplace_on");
}

TEST(StartGameTutorialTest, AStopBeforeTheEndStoresNothingAndGivesTheSettlementBack) {
    eng::test::LogCapture log;
    StartGameRun run;
    // The greeting is not tapped away here, so the limit of 12 s has to cover its full 10 s.
    ASSERT_TRUE(run.Until([&run] { return run.PointsAtFireplace(); }, 12));
    eng::VirtualCamera* camera = run.Camera();
    ASSERT_NE(camera, nullptr);
    // Stops at the fireplace step, when the camera exists and the limits are in force. The handler
    // goes shortly afterwards, which is why the test polls for it.
    run.Handler<H>()->ForceStop();
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() == nullptr; }, 1));
    EXPECT_EQ(run.Passed(), Fresh);
    EXPECT_TRUE(run.Ticking());
    // Back to 5 from the 0 held during the tutorial, so a stop restores the daily limit just as a
    // normal end does.
    EXPECT_EQ(run.DailyMax(), 5);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(log.Errors(), 0u) << "a stop is no failure";
}
