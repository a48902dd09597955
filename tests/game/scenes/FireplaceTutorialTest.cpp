#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/SceneWalk.h"
#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/entities/BuildingEntity.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/meta/daily/IDailyTasksService.h"
#include "game/meta/flight/WidgetOrderUIView.h"
#include "game/meta/quests/IQuestService.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/tutorials/handlers/t3_fireplace_interaction/t3_fireplace_interaction_TutorialHandler.h"
#include "game/ui/planes/FurnacePanel.h"
#include "game/ui/popups/elementinfo/MergeElementInfoPopupController.h"
#include "tests/game/scenes/TutorialRun.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

constexpr const char* Fireplace = t3_fireplace_interaction_TutorialHandler::firePlaceKey;
// The chain up to the link before the fireplace's: the first shelter, the first speech, the
// shelter's upgrade and the first claims.
constexpr const char* PastTheFirstClaims =
    R"(["_InitialTutorial","VN_T_1","_UpgradeHostel","_ClaimAllQuests0"])";

struct FireRun
    : test::TutorialRun<t3_fireplace_interaction_TutorialHandler, t3_fireplace_interaction_UITutorial> {
    explicit FireRun(std::shared_ptr<eng::KeyValueStorage> device = std::make_shared<eng::MemoryStorage>())
        : TutorialRun(std::move(device), [](test::GameFixture& fixture) {
              // A device the fixture has just seeded; a device of an earlier run keeps its passes.
              if (fixture.storage->GetString(TutorialProgress::Key, "") == test::PastTheTutorials)
                  fixture.storage->SetString(TutorialProgress::Key, PastTheFirstClaims);
          }) {}

    [[nodiscard]] FurnacePanelView* Panel() const {
        for (FurnacePanelView* panel : eng::FindActiveComponents<FurnacePanelView>())
            if (panel->Model() && panel->Model()->BuidlingID() == Fireplace) return panel;
        return nullptr;
    }
    // Through a speech by a tap on its skip button once it shows.
    void Skip(TutorialCharacterDialog* dialog, double within = 8) {
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(Until([dialog] { return !dialog->IsHidden(); }, within)) << dialog->gameObject().Name();
        f.Frames(20);
        Tap(dialog->skipButton);
    }
    void LightTheFire() {
        BuildingEntity* fireplace = GetEntityWithKey(Contexts().building, Fireplace);
        ASSERT_NE(fireplace, nullptr);
        fireplace->Replace<FurnaceBurnModeComponent>(FurnaceMode::Mode1);
    }
    [[nodiscard]] bool FireOn() const {
        return Location().Has<ActualBurnModeComponent>() &&
               Location().Get<ActualBurnModeComponent>().Value != FurnaceMode::None;
    }
    // The first dialog, the panel's income and the second dialog, up to the wood.
    void ToTheWood() {
        ASSERT_TRUE(Until([this] { return View() != nullptr; }, 5)) << "the fifth link starts the tutorial";
        Skip(View()->dialog1);
        ASSERT_TRUE(Until([this] { return Panel() != nullptr; }, 3)) << "the fireplace's panel opens";
        Skip(View()->dialog2, 5);
    }
    // From the burn-mode toggle to the end, the fire lit by a tap unless it burns already.
    void ToTheEnd() {
        FurnacePanelView* panel = Panel();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(
            Until([this] { return View() && (Shown(View()->changeModeCanvas) || !Steps().empty()); }, 8));
        if (!FireOn()) {
            // The button that burns in the first mode, the one the tutorial points at.
            ModeSelectorElement* toggle = panel->ModeSelectorElements().at(1).Get();
            ASSERT_NE(toggle, nullptr);
            ASSERT_EQ(toggle->currentMode, FurnaceMode::Mode1);
            Tap(toggle->modeToggleView ? &toggle->modeToggleView->gameObject() : &toggle->gameObject());
        }
        ASSERT_TRUE(Until([this] { return !Steps().empty(); }, 3)) << "the fire is on";
        Skip(View()->dialog3);
        Skip(View()->dialog4, 8);
        // The fireplace's order card: a tap on its item opens the element information.
        ASSERT_TRUE(Until([this] { return Shown(View()->clickTaskCanvas); }, 5));
        WidgetOrderItemUIView* item = nullptr;
        for (WidgetOrderUIView* card : panel->OrdersRoot()->GetComponentsInChildren<WidgetOrderUIView>())
            if (card->Model() && card->Model()->BuildingId() == Fireplace)
                for (WidgetOrderItemUIView* candidate :
                     card->gameObject().GetComponentsInChildren<WidgetOrderItemUIView>())
                    if (!item && candidate->elementInfoButton) item = candidate;
        ASSERT_NE(item, nullptr) << "the fireplace asks for an order";
        Tap(item->elementInfoButton.Get());
        ASSERT_TRUE(
            Until([] { return !eng::FindActiveComponents<MergeElementInfoPopupController>().empty(); }, 3));
        Skip(View()->dialog5, 8);
        ASSERT_TRUE(Until([this] { return Handler() == nullptr; }, 5)) << "the tutorial stops";
    }
    [[nodiscard]] std::string Progress() const {
        return f.storage->GetString(t3_fireplace_interaction_TutorialHandler::ProgressKey, "");
    }
};

} // namespace

TEST(FireplaceTutorialTest, TheFirstClaimsPassedLeadThePlayerThroughTheFireplaceWithOneGrantOfWood) {
    eng::test::LogCapture log;
    FireRun run;
    ASSERT_NE(run.location, nullptr);
    const double before = run.Wood();
    run.ToTheWood();
    // While it runs: one quest, no daily task, the fireplace alone asks for orders, no clock.
    EXPECT_FALSE(run.Ticking());
    EXPECT_EQ(run.location->Resolve<IQuestService>()->QuestsCount().Value(), 1);
    EXPECT_EQ(run.location->Resolve<IDailyTasksService>()->MaxActiveOrdersCount(), 0);
    ASSERT_TRUE(run.Until([&] { return run.Wood() >= before + 3000; }, 10)) << "the 3000 wood of the grant";
    EXPECT_EQ(run.Progress(), "[7]") << "the grant is recorded as it is queued";
    EXPECT_TRUE(run.Steps().empty());
    run.ToTheEnd();

    EXPECT_EQ(run.Steps(), std::vector<std::string>{"fire_on"});
    EXPECT_EQ(run.Passed(),
              R"(["_InitialTutorial","VN_T_1","_UpgradeHostel","_ClaimAllQuests0","_InitialTutorial1"])");
    EXPECT_NEAR(run.Wood(), before + 3000, 100) << "granted once";
    EXPECT_TRUE(run.Ticking()) << "the limits stay after a normal end, the clock runs again";
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(FireplaceTutorialTest, AGameKilledAfterTheGrantRunsAgainWithoutASecondGrantAndABurningFireNeedsNoTap) {
    eng::test::LogCapture log;
    const auto device = std::make_shared<eng::MemoryStorage>();
    double granted = 0;
    {
        FireRun run(device);
        ASSERT_NE(run.location, nullptr);
        const double before = run.Wood();
        run.ToTheWood();
        ASSERT_TRUE(run.Until([&] { return run.Wood() >= before + 3000; }, 10));
        granted = run.Wood();
        // The settlement saved as the game goes to the background, then the game is killed.
        run.f.t.app().RaiseFocus(false);
        run.f.Frames(2);
    }
    FireRun again(device);
    ASSERT_NE(again.location, nullptr);
    EXPECT_NEAR(again.Wood(), granted, 100) << "the wood of the first run is kept";
    again.LightTheFire();
    again.ToTheWood();
    again.f.Frames(120);
    EXPECT_NEAR(again.Wood(), granted, 100) << "no second grant";
    again.ToTheEnd();
    EXPECT_EQ(again.Steps(), std::vector<std::string>{"fire_on"}) << "sent although the fire burned already";
    EXPECT_EQ(again.Progress(), "[7]");
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(FireplaceTutorialTest, AFailureIsOneErrorLineAndTheWholeStopWithNothingMarked) {
    eng::test::LogCapture log;
    FireRun run;
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&run] { return run.View() && !run.View()->dialog1->IsHidden(); }, 5));
    EXPECT_FALSE(run.Ticking());
    // The view taken away under the flow: its next step cannot go on.
    eng::Destroy(&run.View()->gameObject());
    ASSERT_TRUE(run.Until([&run] { return run.Handler() == nullptr; }, 10));
    EXPECT_EQ(log.Errors(), 1u);
    // The speech's wait ends with its delay; the next step finds no view.
    EXPECT_TRUE(log.Has(eng::LogLevel::Error,
                        "The tutorial '_InitialTutorial1' failed at 'income': the view is gone"));
    EXPECT_TRUE(run.Ticking()) << "the clock runs again";
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(run.location->Resolve<IQuestService>()->QuestsCount().Value(), 3);
    EXPECT_EQ(run.location->Resolve<IDailyTasksService>()->MaxActiveOrdersCount(), 5);
    EXPECT_EQ(run.Passed(), PastTheFirstClaims);
    EXPECT_EQ(run.Progress(), "");
}

TEST(FireplaceTutorialTest, AStopFromOutsideGivesTheClockAndTheLimitsBack) {
    eng::test::LogCapture log;
    FireRun run;
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&run] { return run.View() && !run.View()->dialog1->IsHidden(); }, 5));
    ASSERT_FALSE(run.Ticking());
    ASSERT_EQ(run.location->Resolve<IQuestService>()->QuestsCount().Value(), 1);
    run.Handler()->ForceStop();
    ASSERT_TRUE(run.Until([&run] { return run.Handler() == nullptr; }, 5));
    run.f.Frames(2);
    run.ExpectLimitsGivenBack();
    EXPECT_EQ(run.Passed(), PastTheFirstClaims);
    EXPECT_EQ(log.Errors(), 0u) << "a stop is no failure";
}
