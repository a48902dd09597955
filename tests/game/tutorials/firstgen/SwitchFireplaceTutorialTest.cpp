// The fireplace switch tutorial on the running location, started from the debug console by its key
// and played by taps on what it points at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/debug/DebugConsole.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/firstgen/fireplace_switch/SwitchFireplace_TutorialHandler.h"
#include "tests/game/tutorials/firstgen/FirstGenRun.h"
#include "tests/support/LogCapture.h"

using namespace game;
using H = SwitchFireplace_TutorialHandler;

namespace {

// The passes the run begins with, and the expected value wherever nothing may have been recorded.
const std::string PastStart = test::PastTheTutorials;

struct FireplaceRun : test::FirstGenRun {
    FireplaceRun() : FirstGenRun(PastStart) {}
    [[nodiscard]] SwitchFireplace_UITutorial* Ui() const { return View<H>(); }
    [[nodiscard]] bool Greets() const { return Ui() && IsShown(Ui()->helloCanvas); }
    [[nodiscard]] bool PointsAtFireplace() const { return Ui() && IsShown(Ui()->furnaceCandler); }
    // Separate from the constructor, so that a test can set the furnace's burning mode before the
    // tutorial begins. A failed ASSERT_TRUE leaves only this method; the waits that follow in the
    // tests then fail.
    void Start() {
        ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Tutorials", "Start switch-fireplace-tutorial"));
    }
};

} // namespace

// The furnace begins in Mode1, so the tutorial has to wait for a real change to Mode2. The id is
// stored only when all four steps have been sent.
TEST(SwitchFireplaceTutorialTest, LeadsToTheSecondBurnModeAndRecordsItsIdAfterComplete) {
    eng::test::LogCapture log;
    FireplaceRun run;
    ASSERT_NE(run.location, nullptr);
    run.Location().Replace<ActualBurnModeComponent>(FurnaceMode::Mode1);
    run.Start();
    ASSERT_TRUE(run.Until([&run] { return run.Greets(); }, 3));
    EXPECT_FALSE(run.Ticking());
    run.Ui()->OnZoneClicked.OnNext(0); // before the fireplace step: not kept
    run.Tap(&run.Ui()->skipButton->gameObject());
    ASSERT_TRUE(run.Until([&run] { return run.PointsAtFireplace(); }, 1)) << "a tap ends the greeting";
    // One second for a tap that had been kept to show up as a step; the list must still be empty.
    run.Seconds(1);
    EXPECT_TRUE(run.Steps().empty());
    run.Tap(&run.Ui()->fireplaceButton->gameObject());
    EXPECT_EQ(run.Steps(), std::vector<std::string>{"fireplace_click_2"});
    ASSERT_TRUE(run.Until([&run] { return run.Ui() && run.IsShown(run.Ui()->switchToggleCanvas); }, 5));
    // The switch step is already on screen and Mode1 is still set. A step that accepted just any
    // burning mode would end here and add to the list.
    run.Seconds(1);
    EXPECT_EQ(run.Steps().size(), 1u) << "the first burn mode does not end the step";
    run.Location().Replace<ActualBurnModeComponent>(FurnaceMode::Mode2);
    // The change to Mode2 yields extra_fire_click and then energy_hint_shown, which makes 3 with
    // the fireplace tap. "complete" is the fourth and has not been sent yet, so the passes are
    // still unchanged.
    ASSERT_TRUE(run.Until([&run] { return run.Steps().size() == 3; }, 4));
    EXPECT_EQ(run.Steps().back(), "energy_hint_shown");
    EXPECT_EQ(run.Passed(), PastStart) << "the id is recorded only after the last step";
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() == nullptr; }, 4));
    EXPECT_EQ(run.Steps(), (std::vector<std::string>{"fireplace_click_2", "extra_fire_click",
                                                     "energy_hint_shown", "complete"}));
    EXPECT_EQ(run.Passed(), test::With(PastStart, "SwitchFireTo2StateTutorial"));
    EXPECT_TRUE(run.Ticking()) << "the limits stay after a normal end, the clock runs again";
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(log.Errors(), 0u);
}

// Stops after the second of the four steps, late enough for the mode step to be over but before
// the id is recorded.
TEST(SwitchFireplaceTutorialTest, AStopBeforeTheEndRecordsNothingAndStartsTheClockAgain) {
    FireplaceRun run;
    ASSERT_NE(run.location, nullptr);
    // Set before the start, so the step that waits for the second mode finds its condition already
    // met.
    run.Location().Replace<ActualBurnModeComponent>(FurnaceMode::Mode2);
    run.Start();
    // Nobody taps the greeting, so the 13 s cover its 10 s and leave 3 s for the tutorial to start
    // and move on.
    ASSERT_TRUE(run.Until([&run] { return run.PointsAtFireplace(); }, 13)) << "the greeting ends after 10 s";
    run.Seconds(0.6);
    run.Tap(&run.Ui()->fireplaceButton->gameObject());
    // The 2 steps are fireplace_click_2 and extra_fire_click; the second comes without any change
    // of mode after the tap.
    ASSERT_TRUE(run.Until([&run] { return run.Steps().size() == 2; }, 4))
        << "a furnace already in its second mode passes the step at once";
    run.Handler<H>()->ForceStop();
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() == nullptr; }, 1));
    EXPECT_EQ(run.Passed(), PastStart);
    EXPECT_TRUE(run.Ticking());
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
}
