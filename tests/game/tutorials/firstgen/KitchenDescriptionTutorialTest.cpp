// The kitchen description tutorial on the running location: its start handler starts it when
// "BuildKitchenTutorial" is published, and the player is led to a daily task's go button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/firstgen/kitchen_description/KitchenDescription_TutorialHandler.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "tests/game/tutorials/firstgen/FirstGenRun.h"
#include "tests/support/LogCapture.h"

using namespace game;
using H = KitchenDescription_TutorialHandler;

namespace {

// The passes the run begins with, and the base from which the expected pass records are built.
const std::string PastStart = test::PastTheTutorials;

struct KitchenRun : test::FirstGenRun {
    KitchenRun() : FirstGenRun(PastStart) {}
    // Null while the handler or its view does not exist, so the polling conditions test it before
    // they use a canvas.
    [[nodiscard]] KitchenDescription_UITutorial* Ui() const { return View<H>(); }
    // Builds nothing: it marks the id through the location's own pass service, and that
    // publication is what the start handler waits for.
    void BuildKitchen() {
        location->Resolve<ITutorialPassService>()->MarkTutorialPassed("BuildKitchenTutorial");
    }
};

} // namespace

// The first panel is left to run out and the second is ended by a tap, so both ways on are covered
// in one run.
TEST(KitchenDescriptionTutorialTest, TwoPanelsThenTheDailyTabsGoButtonAndTheIdAtTheEnd) {
    eng::test::LogCapture log;
    KitchenRun run;
    ASSERT_NE(run.location, nullptr);
    run.BuildKitchen();
    ASSERT_TRUE(run.Until([&run] { return run.Ui() && run.IsShown(run.Ui()->furnaceCandler); }, 3))
        << "the kitchen built starts the description";
    EXPECT_FALSE(run.Ticking());
    run.Seconds(9);
    EXPECT_TRUE(run.IsShown(run.Ui()->furnaceCandler)) << "a panel lasts 10 s without a tap";
    // 9 s have gone by since the panel showed, so up to 2 s more carries the run past its 10 s.
    ASSERT_TRUE(run.Until([&run] { return run.IsShown(run.Ui()->helloCanvas); }, 2));
    EXPECT_EQ(run.Steps(), std::vector<std::string>{"upgrade_hint_shown"});
    EXPECT_EQ(run.Passed(), test::With(PastStart, "BuildKitchenTutorial")) << "nothing stored before the end";
    run.Seconds(0.5);
    run.Tap(&run.Ui()->skipButton->gameObject());
    // The tap comes 0.5 s into the panel and the wait allows 1 s more. That is far below 10 s, so
    // the step can only come from the tap.
    ASSERT_TRUE(run.Until([&run] { return run.Steps().size() == 2; }, 1)) << "a tap ends the second panel";
    EXPECT_EQ(run.Steps().back(), "all_tasks_click");
    ASSERT_TRUE(run.Until([&run] { return run.IsShown(run.Ui()->clickGoButtonCanvas); }, 3));
    auto* window = run.popups->Last<QuestPopupController>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Context().Value(), QuestPopupController::ActiveContext::Daily)
        << "the window's daily tab";
    run.Seconds(0.5);
    run.Tap(&run.Ui()->goToTheTableButton->gameObject());
    // The handler disappears once the tutorial has ended; the full step list and the stored id are
    // read after that.
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() == nullptr; }, 2));
    EXPECT_EQ(run.Steps(),
              (std::vector<std::string>{"upgrade_hint_shown", "all_tasks_click", "go_daily_click"}));
    // The nesting follows the order of the marks: first the kitchen build, then the tutorial's own
    // id.
    EXPECT_EQ(run.Passed(),
              test::With(test::With(PastStart, "BuildKitchenTutorial"), "KitchenDescriptionTutorial"));
    // The count is static and not part of the run, so a lock the tutorial had not released would
    // show here.
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(log.Errors(), 0u);
}
