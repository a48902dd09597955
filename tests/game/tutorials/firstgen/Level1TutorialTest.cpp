// The level one tutorial on the running location, started from the debug console by its key.
#include <gtest/gtest.h>

#include <string>

#include "engine/debug/DebugConsole.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputReplay.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/TouchLocker.h"
#include "game/tutorials/firstgen/level_one/Level1TutorialHandler.h"
#include "game/tutorials/firstgen/level_one/Level1UITutorial.h"
#include "tests/game/tutorials/firstgen/FirstGenRun.h"
#include "tests/support/LogCapture.h"

using namespace game;
using H = Level1TutorialHandler;

namespace {

// Both the starting passes and the value expected as long as the tutorial has marked nothing.
const std::string PastStart = test::PastTheTutorials;

struct LevelOneRun : test::FirstGenRun {
    LevelOneRun() : FirstGenRun(PastStart) {}
    // ASSERT_TRUE in a helper leaves only the helper, not the test. The callers therefore check
    // right after it that the handler exists.
    void Start() { ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Tutorials", "Start level-one-tutorial")); }
    // The main screen's currency counter, the gems, which the interface registers as the gold
    // counter while it is shown.
    static eng::GameObject* GoldCounter() {
        // Found by its path and not by its identifier, so a test can compare the registry's answer
        // with the object itself, or hide that object.
        return eng::InputReplay::FindByPath("MainScreen/MainScreen/Counters/Gems");
    }
};

} // namespace

// Two moments are kept apart here: the id is marked when the hint has run out, while the finish
// event is raised only by ForceStop.
TEST(Level1TutorialTest, MarksItsOwnIdAfterTheHintAndFinishesOnlyWhenStopped) {
    eng::test::LogCapture log;
    LevelOneRun run;
    ASSERT_NE(run.location, nullptr);
    eng::GameObject* gold = LevelOneRun::GoldCounter();
    ASSERT_NE(gold, nullptr);
    ASSERT_EQ(GameObjectIdentifier::Get(H::GoldKey), gold) << "the running interface registers it";
    // Read before the start, because this tutorial must not touch the clock: the later check
    // compares with this value and not with a fixed one.
    const bool ticking = run.Ticking();
    run.Start();
    H* handler = run.Handler<H>();
    ASSERT_NE(handler, nullptr);
    int finished = 0;
    // The lambda holds finished by reference; finished is declared first and so outlives the
    // subscription.
    auto counted = handler->OnTutorialFinished().Subscribe([&finished](ITutorialHandler*) { ++finished; });
    run.Seconds(2.9);
    EXPECT_EQ(handler->UiHandler.Get(), nullptr) << "the view comes after 3 s";
    // 2.9 s plus 0.5 s is 3.4 s after the start, just past the 3 s delay.
    run.Seconds(0.5);
    ASSERT_NE(handler->UiHandler.Get(), nullptr);
    // The counter itself carries the canvas that lifts it, with its own sorting layer and order,
    // so it is looked for on the counter and not on the tutorial's view.
    const auto* lifted = gold->GetComponent<eng::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_EQ(lifted->SortingLayerName(), "Tutorial");
    EXPECT_EQ(lifted->SortingOrder(), 1000);
    // This reaches 5.9 s after the start. The view came no earlier than 3 s and the hint lasts 3 s
    // more, so the id cannot be there before 6 s; the wait below allows until 7.9 s.
    run.Seconds(2.5);
    EXPECT_EQ(run.Passed(), PastStart) << "the hint lasts 3 s after the vignette has shown";
    ASSERT_TRUE(run.Until([&run] { return run.Passed() == test::With(PastStart, "Level1Tutorial"); }, 2));
    EXPECT_EQ(run.Ticking(), ticking) << "the clock is left as it is";
    // Gives a handler that removed itself after its flow the time to disappear, so that the next
    // check means something.
    run.Seconds(1);
    EXPECT_EQ(run.Handler<H>(), handler) << "the handler stays after its flow";
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    // Stopped twice on purpose: the second call must not raise the finish event again, so the
    // count is 1 and not 2.
    handler->ForceStop();
    handler->ForceStop();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log.Errors(), 0u);
}

// The missing counter ends the tutorial by an exception. It must be logged once and name the
// identifier, leave no id marked and hold no touch lock.
TEST(Level1TutorialTest, WithoutAGoldCounterItFailsOnceAndStopsUnmarked) {
    eng::test::LogCapture log;
    LevelOneRun run;
    ASSERT_NE(run.location, nullptr);
    // The counter hidden: it leaves the registry while it is not shown.
    eng::GameObject* gold = LevelOneRun::GoldCounter();
    ASSERT_NE(gold, nullptr);
    gold->SetActive(false);
    // Confirms the precondition: hiding the counter has really taken it out of the registry.
    ASSERT_EQ(GameObjectIdentifier::Get(H::GoldKey), nullptr);
    run.Start();
    // Shows that the tutorial did begin. Without this, the wait for a null handler would also pass
    // if nothing had started.
    ASSERT_NE(run.Handler<H>(), nullptr);
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() == nullptr; }, 5));
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Exception, "gold-hud-identifier"));
    EXPECT_EQ(run.Passed(), PastStart);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
}

// Calls the view directly, without a game event: the three pairs are shown and hidden in turn, and
// the handler is needed only to obtain a live view.
TEST(Level1TutorialTest, TheViewsLevelUpPairsShowAndHideBothTheirGroupsAtThePoint) {
    LevelOneRun run;
    ASSERT_NE(run.location, nullptr);
    run.Start();
    H* handler = run.Handler<H>();
    ASSERT_NE(handler, nullptr);
    // The tutorial's own flow has to be over before the view is driven by hand. The handler stays
    // after that flow, so its view can still be used.
    ASSERT_TRUE(run.Until([&run] { return run.Passed() == test::With(PastStart, "Level1Tutorial"); }, 10));
    Level1UITutorial* view = handler->UiHandler.Get();
    ASSERT_NE(view, nullptr);
    using Show = eng::async::Task<> (Level1UITutorial::*)(eng::Vector3);
    using Hide = eng::async::Task<> (Level1UITutorial::*)(bool);
    // Pointers to member functions let one loop drive all three pairs; show and hide need separate
    // types because their parameters differ.
    struct Case {
        const char* name;
        Show show;
        Hide hide;
        eng::CanvasGroup* first;
        eng::CanvasGroup* second;
    };
    const Case cases[] = {
        {"attack", &Level1UITutorial::ShowLevelUpAttack, &Level1UITutorial::HideLevelUpAttack,
         view->attackImprovementsLayout1, view->attackImprovementsLayout2},
        {"attack speed", &Level1UITutorial::ShowLevelUpAttackSpeed, &Level1UITutorial::HideLevelUpAttackSpeed,
         view->attackSpeedImprovementsLayout1, view->attackSpeedImprovementsLayout2},
        {"health", &Level1UITutorial::ShowLevelUpHealth, &Level1UITutorial::HideLevelUpHealth,
         view->healthImprovementsLayout1, view->healthImprovementsLayout2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.first, nullptr);
        ASSERT_NE(c.second, nullptr);
        // The returned task advances while the run does, so the test lets 1 s pass and then
        // requires it to be completed before reading the alphas.
        auto shown = (view->*c.show)({210, 340, 0});
        run.Seconds(1);
        ASSERT_TRUE(shown.IsCompleted());
        EXPECT_FLOAT_EQ(c.first->Alpha(), 1);
        EXPECT_FLOAT_EQ(c.second->Alpha(), 1);
        EXPECT_FLOAT_EQ(view->creditsLayout->Alpha(), 0) << "only the pair shows";
        // 210 is the x of the point given to the show method, so the first indicator root has
        // moved there.
        EXPECT_FLOAT_EQ(view->indicatorElementRoots.front()->transform().Position().x, 210);
        // Hiding both groups also clears the view for the next pair in the table.
        auto hidden = (view->*c.hide)(true);
        run.Seconds(1);
        ASSERT_TRUE(hidden.IsCompleted());
        EXPECT_FLOAT_EQ(c.first->Alpha(), 0);
        EXPECT_FLOAT_EQ(c.second->Alpha(), 0);
    }
}
