// The hostel purchase tutorial on the running location, started from the debug console by its key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/debug/DebugConsole.h"
#include "game/gui/input/TouchLocker.h"
#include "game/tutorials/firstgen/hostel_purchase/BuyHostel_TutorialHandler.h"
#include "tests/game/tutorials/firstgen/FirstGenRun.h"
#include "tests/support/LogCapture.h"

using namespace game;
using H = BuyHostel_TutorialHandler;

namespace {

const std::string PastStart = test::PastTheTutorials;

// A run on a save in which the listed tutorials are already passed, so that they do not start
// beside the one under test.
struct HostelRun : test::FirstGenRun {
    HostelRun() : FirstGenRun(PastStart) {}
    // A failed ASSERT here returns from this helper but not from the test, which then fails at its
    // next wait.
    void Start() { ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Tutorials", "Start buy-hostel-tutorial")); }
    // The "tutorial" parameter of each tutorial event, in order.
    [[nodiscard]] std::vector<std::string> Tutorials() const {
        std::vector<std::string> names;
        for (const auto& call : f->sink->Calls(eng::sdk::StandInNetwork::ProductAnalytics))
            if (call.name == "tutorial")
                if (const eng::sdk::Value* name = call.params.Find("tutorial"))
                    names.push_back(eng::sdk::TextForm(*name));
        return names;
    }
};

} // namespace

TEST(BuyHostelTutorialTest, PointsAtTheHostelUntilItIsOpenedAndReportsStartAndComplete) {
    eng::test::LogCapture log;
    HostelRun run;
    ASSERT_NE(run.location, nullptr);
    BuildingEntity* hostel = run.Building(H::HostelKey);
    ASSERT_NE(hostel, nullptr);
    // The tutorial ends when the hostel becomes visible, so this has to be false or there would be
    // nothing to wait for.
    ASSERT_FALSE(hostel->Is<Visible>()) << "the second shelter is not built on a new location";
    run.Start();
    // The view is tested first, because the canvas is read through it and the view does not exist
    // until the tutorial has brought it up.
    ASSERT_TRUE(
        run.Until([&run] { return run.View<H>() && run.IsShown(run.View<H>()->goExpeditionCanvas); }, 2));
    EXPECT_EQ(run.Steps(), std::vector<std::string>{"start"});
    EXPECT_TRUE(run.Ticking()) << "the clock is left as it is";
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    run.Seconds(2);
    EXPECT_NE(run.Handler<H>(), nullptr) << "no time limit";
    // Plays the purchase: the flow watches this component and needs no tap or message.
    hostel->Set<Visible>(true);
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() == nullptr; }, 1));
    EXPECT_EQ(run.Steps(), (std::vector<std::string>{"start", "complete"}));
    // One family for each of the two steps, start and complete.
    EXPECT_EQ(run.Tutorials(), (std::vector<std::string>{"new_dorm", "new_dorm"}));
    EXPECT_EQ(run.Passed(), PastStart) << "no id is recorded";
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(BuyHostelTutorialTest, AnOpenedHostelEndsTheStepAtOnce) {
    HostelRun run;
    ASSERT_NE(run.location, nullptr);
    // Set before the start, so the flow finds its goal already met. Both steps must still be
    // reported, and in the same order.
    run.Building(H::HostelKey)->Set<Visible>(true);
    run.Start();
    ASSERT_TRUE(run.Until([&run] { return run.Steps().size() == 2; }, 1));
    EXPECT_EQ(run.Steps(), (std::vector<std::string>{"start", "complete"}));
}
