// The late tutorials of the chain on the running location, played as a player plays them. What a
// tutorial points at must be drawn above its darkening, and a tap where it points must reach what
// stands for the element: the element itself, or the tutorial's tap zone over it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/SceneWalk.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/tutorials/daily/t_daily_task_TutorialHandler.h"
#include "game/tutorials/late/extraenergy/t_extra_energy_TutorialHandler.h"
#include "game/tutorials/late/last/t_last_TutorialHandler.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"
#include "game/tutorials/presentation/VignetteView.h"
#include "game/ui/planes/FurnacePanel.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "tests/game/scenes/DrawOrder.h"
#include "tests/game/scenes/LocationRun.h"
#include "tests/game/scenes/PanelTestUtil.h"
#include "tests/game/scenes/TutorialRun.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// One run of a late tutorial, with its handler and view as type parameters. Progress is written
// through the setup callback into a new in-memory storage, so no run inherits links passed by
// another. Capturing open copies the initializer_list but not its strings, which live only as long
// as the constructor call, so the callback has to run inside that call.
template <typename THandler, typename TView> struct LateRun : test::TutorialRun<THandler, TView> {
    // Every link passed but those given: the first of them starts with the location.
    explicit LateRun(std::initializer_list<std::string> open)
        : test::TutorialRun<THandler, TView>(
              std::make_shared<eng::MemoryStorage>(), [open](test::GameFixture& fixture) {
                  fixture.storage->SetString(TutorialProgress::Key, test::PastTheChainWithout(open));
              }) {}

    // The view's hand that is shown now, if one is.
    [[nodiscard]] const HandView* ShownHand() const {
        // A view may hold a hand for more than one of its canvases. Being active is not enough to
        // count, as the hand must also be drawn somewhere; the first that meets both is returned.
        // The view is dereferenced unchecked, so wait for View() before calling this.
        for (const HandView* hand : this->View()->gameObject().template GetComponentsInChildren<HandView>())
            if (hand->gameObject().ActiveInHierarchy() && test::DrawnAt(hand->gameObject())) return hand;
        return nullptr;
    }
};

using H = t_extra_energy_TutorialHandler;

// Three links are left open so that the extra fire comes first and the two behind it still wait.
// DailyTabRun below drops "_ExtraEnergy" from its list, which marks that link as passed and moves
// the start on to the daily tab.
struct ExtraFireRun : LateRun<H, t_extra_energy_UITutorial> {
    ExtraFireRun() : LateRun({"_ExtraEnergy", "_DailyTasksDescription", "_FinishTutorial"}) {}

    // Goes through the active furnace panels and takes the one whose model names the fireplace. A
    // panel that has no model yet is skipped, and nullptr means that none is open for this
    // building.
    [[nodiscard]] static FurnacePanelView* Panel() {
        for (FurnacePanelView* panel : eng::FindActiveComponents<FurnacePanelView>())
            if (panel->Model() && panel->Model()->BuidlingID() == H::firePlaceKey) return panel;
        return nullptr;
    }
    // A missing component reads as None, so callers can compare modes without asking first whether
    // anything burns.
    [[nodiscard]] FurnaceMode Burning() const {
        return Location().Has<ActualBurnModeComponent>() ? Location().Get<ActualBurnModeComponent>().Value
                                                         : FurnaceMode::None;
    }
};

using D = t_daily_task_TutorialHandler;

struct DailyTabRun : LateRun<D, t_daily_task_UITutorial> {
    DailyTabRun() : LateRun({"_DailyTasksDescription", "_FinishTutorial"}) {}

    // Takes the first active quests window, or nullptr while none is open, so the caller must
    // check the result.
    [[nodiscard]] static QuestPopupController* Window() {
        const auto shown = eng::FindActiveComponents<QuestPopupController>();
        return shown.empty() ? nullptr : shown.front();
    }
};

} // namespace

TEST(LateTutorialsOnLocationTest,
     TheStrongestFireIsPointedAtAboveTheDarkeningAndATapThereSwitchesTheFurnace) {
    // Created ahead of the run, so errors logged while the location starts also count in the check
    // at the end.
    eng::test::LogCapture log;
    ExtraFireRun run;
    ASSERT_NE(run.location, nullptr);
    // The view is tested before its canvas because it does not exist until the tutorial has
    // started; the predicate is asked repeatedly while that is still so.
    ASSERT_TRUE(run.Until([&] { return run.View() && run.Shown(run.View()->clickZoneCanvas); }, 10))
        << "the link after the last claims starts the extra fire";
    ASSERT_NE(run.ShownHand(), nullptr) << "a hand shows the fireplace";
    run.Tap(run.View()->clickFireplaceZone);

    ASSERT_TRUE(run.Until([&] { return run.View() && run.Shown(run.View()->changeModeCanvas); }, 10));
    run.f.Frames(3);
    FurnacePanelView* panel = run.Panel();
    ASSERT_NE(panel, nullptr) << "the fireplace's panel is open";
    // The selectors are expected in rising strength, with the strongest last. The mode check below
    // pins this, so a reordered list fails there and not at some later tap.
    ModeSelectorElement* strongest = panel->ModeSelectorElements().back().Get();
    ASSERT_NE(strongest, nullptr);
    ASSERT_EQ(strongest->currentMode, FurnaceMode::Mode2);
    // Without this the wait after the tap would pass at once on a furnace already in Mode2 and
    // prove nothing.
    ASSERT_NE(run.Burning(), FurnaceMode::Mode2);
    // The hand lies on the button, drawn above the darkening, and a tap there reaches the button.
    const HandView* hand = run.ShownHand();
    ASSERT_NE(hand, nullptr) << "a hand points at the strongest fire";
    EXPECT_NEAR(hand->transform().Position().x, strongest->transform().Position().x, 1);
    EXPECT_NEAR(hand->transform().Position().y, strongest->transform().Position().y, 1);
    test::ExpectDrawnAbove(strongest->gameObject(), run.View()->globalVignette->gameObject());
    // The first argument says where to tap and the second who must receive it. Here both are the
    // button, so nothing of the tutorial may cover it.
    test::ExpectTapReaches(strongest->gameObject(), strongest->gameObject());
    run.Tap(&strongest->gameObject());
    ASSERT_TRUE(run.Until([&] { return run.Burning() == FurnaceMode::Mode2; }, 2))
        << "the tap switches the fire";
    ASSERT_TRUE(run.Until([&] { return !run.Steps().empty(); }, 2));
    // The whole list is compared, so a step reported twice or an extra one fails as well.
    EXPECT_EQ(run.Steps(), std::vector<std::string>{"extra_fire_click"});

    // The speeches over the panel leave the fire's modes and its rates readable: the first before
    // the tap, the two after it, which end by themselves.
    for (TutorialCharacterDialog* dialog : {run.View()->dialog1, run.View()->dialog2, run.View()->dialog3}) {
        ASSERT_NE(dialog, nullptr);
        test::ExpectLeavesClear(dialog->gameObject(), test::ModesAndRates(*panel));
    }
    ASSERT_TRUE(run.Until([&] { return !run.View()->dialog2->IsHidden(); }, 5)) << "the second speech shows";
    // No tap is sent after the one on the button, so reaching this point shows that the remaining
    // speeches need none.
    ASSERT_TRUE(run.Until([&] { return run.Handler() == nullptr; }, 20)) << "the tutorial stops";
    // The key is searched with its quotes, so a longer key that merely contains it does not count
    // as passed.
    EXPECT_NE(run.Passed().find("\"_ExtraEnergy\""), std::string::npos);
    EXPECT_TRUE(run.Ticking()) << "the clock runs again once the tutorial is through";
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(LateTutorialsOnLocationTest, TheDailyTabIsLiftedAboveTheDarkeningUnderItsTapZoneUntilTheTap) {
    eng::test::LogCapture log;
    DailyTabRun run;
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&] { return run.View() && run.Shown(run.View()->changeModeCanvas); }, 10))
        << "the link after the extra fire points at the daily tab";
    run.f.Frames(3);
    QuestPopupController* window = run.Window();
    ASSERT_NE(window, nullptr) << "the quests window is open";
    ASSERT_NE(window->DailyButtonRoot(), nullptr);
    // The reference is used again after the tap, so the tutorial has to lift this very object and
    // leave it alive.
    const eng::GameObject& tab = window->DailyButtonRoot()->gameObject();
    test::ExpectDrawnAbove(tab, run.View()->globalVignette->gameObject());
    ASSERT_NE(run.View()->clickZone, nullptr);
    // Unlike the furnace button, the tab does not get the tap itself: the zone lying over it does,
    // and the tutorial goes on from there.
    test::ExpectTapReaches(tab, run.View()->clickZone->gameObject());
    ASSERT_NE(run.ShownHand(), nullptr);

    run.Tap(&tab);
    ASSERT_TRUE(run.Until([&] { return !run.Steps().empty(); }, 2));
    EXPECT_EQ(run.Steps(), std::vector<std::string>{"daily_click"});
    run.f.Frames(2);
    // A canvas of its own on the tab is taken as the sign that it is still lifted; it must be gone
    // two frames after the step is reported.
    EXPECT_EQ(tab.GetComponent<eng::Canvas>(), nullptr) << "the tab is put back after the tap";
    ASSERT_TRUE(run.Until([&] { return run.Handler() == nullptr; }, 10)) << "the speech ends by itself";
    EXPECT_NE(run.Passed().find("\"_DailyTasksDescription\""), std::string::npos);
    EXPECT_TRUE(run.Ticking()) << "the clock runs again once the tutorial is through";
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(LateTutorialsOnLocationTest, OnceTheLastLinkIsThroughADayPassesInTheLocationsDaySeconds) {
    eng::test::LogCapture log;
    LateRun<t_last_TutorialHandler, t_last_UITutorial> run({"_FinishTutorial"});
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&] { return run.Handler() != nullptr; }, 10)) << "the last link starts";
    EXPECT_FALSE(run.Ticking()) << "the clock stands while the last speech runs";
    ASSERT_TRUE(run.Until([&] { return run.Handler() == nullptr; }, 20)) << "the speech and the logo end";
    EXPECT_NE(run.Passed().find("\"_FinishTutorial\""), std::string::npos);
    // Read only after the handler is gone, so that time spent in the tutorial stays out of the
    // measured span.
    const eng::DateTime before = run.Location().Get<CurrentTimeComponent>().Value;
    run.f.t.Frames(600, 1.0); // location-1's day
    // The 600 frames of one second should cover 24 game hours, so one second is worth 86400 / 600
    // = 144 game seconds. The half hour allowed is 1800 game seconds, or about 12 frames.
    const double hours = (run.Location().Get<CurrentTimeComponent>().Value - before).TotalSeconds() / 3600;
    EXPECT_NEAR(hours, 24, 0.5);
    EXPECT_EQ(log.Errors(), 0u);
}
