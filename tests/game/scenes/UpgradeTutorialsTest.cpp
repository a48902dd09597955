// The building-upgrade tutorials on the running location, started by their link of the chain and
// played by taps on what they point at.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/render/SceneWalk.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/MemoryStorage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/RectTransform.h"
#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/IPlanesController.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/meta/daily/IDailyTasksService.h"
#include "game/meta/quests/IQuestService.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "game/tutorials/handlers/t_upgrade_fireplace/t_upgrade_fireplace_TutorialHandler.h"
#include "game/tutorials/handlers/t_upgrade_hostel1/t_upgrade_hostel1_TutorialHandler.h"
#include "game/tutorials/handlers/upgrade_base/UpgradeTutorialTemplates.h"
#include "game/ui/planes/FurnacePanel.h"
#include "game/ui/planes/PanelWidgets.h"
#include "game/ui/popups/building/BuildPopupController.h"
#include "game/ui/popups/upgrade/UpgradeBuildPopupController.h"
#include "tests/game/scenes/BuildingTutorialRun.h"
#include "tests/game/scenes/DrawOrder.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/game/scenes/PanelTestUtil.h"
#include "tests/game/scenes/ShownPopups.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

constexpr const char* Shelter = t_upgrade_hostel1_TutorialHandler::BuildingKey;
constexpr const char* Fireplace = t_upgrade_fireplace_TutorialHandler::BuildingKey;

using UpgradeRun = test::BuildingTutorialRun;

// The step's hint stands beside what it points at: their rectangles on the screen do not meet.
void ExpectBeside(const eng::CanvasGroup& step, const eng::GameObject& pointed) {
    // The hint is looked for by name among the step's direct children. One nested deeper would not
    // be found, and the assertion below would fail.
    const eng::GameObject* hint = nullptr;
    for (const eng::GameObject* child : step.gameObject().Children())
        if (child->Name() == "Hint") hint = child;
    ASSERT_NE(hint, nullptr);
    const auto* a = hint->GetComponent<eng::RectTransform>();
    const auto* b = pointed.GetComponent<eng::RectTransform>();
    ASSERT_TRUE(a && b);
    const eng::Rect h = a->WorldRect();
    const eng::Rect p = b->WorldRect();
    // Two rectangles meet when they overlap on both axes. The comparisons are strict, so edges
    // that merely touch are allowed: a hint from x 0 with width 100 and a button starting at x 100
    // give 100 < 100, which is false.
    const bool meet =
        h.x < p.x + p.width && p.x < h.x + h.width && h.y < p.y + p.height && p.y < h.y + h.height;
    EXPECT_FALSE(meet) << "the hint covers " << pointed.Name();
}

// The chain up to the fireplace's upgrade, which the location then starts.
constexpr const char* BeforeTheFireplaceUpgrade =
    R"(["_InitialTutorial","FirstInGameTutorial","UpgradeSawmillTutorial","BoardOpenTutorial"])";

// Runs until the fireplace's upgrade points at its panel's upgrade button.
bool FireplaceUpgradePoints(UpgradeRun& run) {
    using H = t_upgrade_fireplace_TutorialHandler;
    // The view is tested before its canvas is read, because there is no view until the handler
    // runs. The result is false when the wait runs out, so callers assert it before they go on.
    return run.Until(
        [&run] { return run.View<H>() && UpgradeRun::Shown(run.View<H>()->clickUpgradeCanvas); });
}

} // namespace

// Takes one tutorial through both of its branches in a single run. The run starts without the
// VN_T_1 pass, so the shelter can be built and given its power before the link that upgrades it is
// reached.
TEST(UpgradeTutorialsTest, TheShelterUpgradeIsLedThroughThePanelAndThePopupAndAClosedPopupIsPointedAtAgain) {
    eng::test::LogCapture log;
    UpgradeRun run;
    ASSERT_NE(run.location, nullptr);
    run.BuildShelter();
    // The base for the later checks: the level must be the same after a closed popup and one
    // higher after the upgrade.
    const int built = run.Level(Shelter);
    // The power the shelter's orders would have given it.
    run.Building(Shelter).Replace<FreePowerCountComponent>(10);
    std::vector<std::string> quests;
    auto questsSent = UiInputBus::On("open-quests-popup").Subscribe([&quests](const eng::rx::Unit&) {
        quests.push_back("open-quests-popup");
    });
    run.location->Resolve<ITutorialPassService>()->MarkTutorialPassed("VN_T_1");
    using H = t_upgrade_hostel1_TutorialHandler;
    ASSERT_TRUE(run.Until([&run] {
        return run.View<H>() && UpgradeRun::Shown(run.View<H>()->clickUpgradeCanvas);
    })) << "the link after the first story starts the shelter's upgrade";
    // While the tutorial points, the settlement is held back: the clock stands, there are no
    // orders, the daily tasks are down to 0 and the quests to 2.
    EXPECT_FALSE(run.Ticking());
    EXPECT_EQ(run.location->Resolve<ITaskService>()->GetOrders().Count(), 0);
    EXPECT_EQ(run.DailyMax(), 0);
    EXPECT_EQ(run.Quests(), 2);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0) << "the panel's button can be tapped";

    // Twice: the popup closed without an upgrade, then the upgrade.
    for (const bool upgrade : {false, true}) {
        // The button is fetched anew in each pass, and the wait for it to become interactable
        // comes before the tap, since a disabled button would open no popup.
        Button* panelButton = run.PanelUpgradeButton();
        ASSERT_NE(panelButton, nullptr);
        ASSERT_TRUE(run.Until([panelButton] { return panelButton->Interactable(); }, 3));
        ExpectBeside(*run.View<H>()->clickUpgradeCanvas, panelButton->gameObject());
        run.Tap(&panelButton->gameObject());
        ASSERT_TRUE(run.Until([&run] { return UpgradeRun::Shown(run.View<H>()->lastClickCanvas); }, 3));
        auto* popup = run.popups->Last<UpgradeBuildPopupController>();
        ASSERT_NE(popup, nullptr);
        EXPECT_FALSE(UpgradeRun::Shown(run.View<H>()->clickUpgradeCanvas));
        if (!upgrade) {
            popup->closeButton->ProcessClick();
            ASSERT_TRUE(run.Until([&run] { return UpgradeRun::Shown(run.View<H>()->clickUpgradeCanvas); }, 3))
                << "a closed popup sends the pointer back to the panel's upgrade button";
            // Closing the popup changes nothing that lasts: the level is as before and
            // _UpgradeHostel is not among the passes, so the same tutorial is still running when
            // the second pass begins.
            EXPECT_EQ(run.Level(Shelter), built);
            EXPECT_EQ(run.Passed(),
                      R"(["_InitialTutorial","FirstInGameTutorial","UpgradeSawmillTutorial","VN_T_1"])");
            continue;
        }
        ASSERT_TRUE(run.Until([popup] { return popup->upgradeButton->Interactable(); }, 3));
        run.Tap(&popup->upgradeButton->gameObject());
    }
    // Handler gives null once the tutorial is over, so from here on its view must not be read.
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() == nullptr; }, 5))
        << "the tutorial ends after the upgrade";
    EXPECT_EQ(run.Level(Shelter), built + 1);
    EXPECT_EQ(
        run.Passed(),
        R"(["_InitialTutorial","FirstInGameTutorial","UpgradeSawmillTutorial","VN_T_1","_UpgradeHostel"])");
    EXPECT_EQ(run.Steps(), (std::vector<std::string>{"dorms_upgrade_click", "dorms_upgrade_popup_click"}))
        << "the popup's first opening is counted once";
    // The click leaves a flag on the device. The next test stores that flag beforehand to see the
    // click's step left out.
    EXPECT_EQ(run.device->GetInt(H::WasClickedKey, 0), 1);
    EXPECT_EQ(quests, std::vector<std::string>{"open-quests-popup"});
    EXPECT_TRUE(run.Ticking()) << "the limits stay after a normal end, the clock runs again";
    EXPECT_EQ(run.DailyMax(), 0) << "the limits stay for the next tutorial";
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(UpgradeTutorialsTest, AnUpgradedBuildingGetsNoHintsButTheEndStillRunsAndOnceClickedIsNotSentAgain) {
    eng::test::LogCapture log;
    UpgradeRun run;
    ASSERT_NE(run.location, nullptr);
    run.BuildShelter();
    // The level is put straight on the building, so the tutorial finds the upgrade already made
    // and has nothing to point at.
    run.Building(Shelter).Replace<UpgradeLevelComponent>(2);
    run.device->SetInt(t_upgrade_hostel1_TutorialHandler::WasClickedKey, 1);
    int opened = 0;
    auto openSent =
        UiInputBus::On("open-building-force").Subscribe([&opened](const eng::rx::Unit&) { ++opened; });
    run.location->Resolve<ITutorialPassService>()->MarkTutorialPassed("VN_T_1");
    using H = t_upgrade_hostel1_TutorialHandler;
    // Both waits are needed. Handler is null before the start as well as after the end, so the
    // second wait alone could succeed at once without the tutorial having run.
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() != nullptr; }, 2));
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() == nullptr; }, 5));
    EXPECT_EQ(opened, 0) << "the building is not opened";
    // The step dorms_upgrade_click is absent because its flag was already stored, while the
    // popup's step is sent although the building was not opened.
    EXPECT_EQ(run.Steps(), std::vector<std::string>{"dorms_upgrade_popup_click"});
    EXPECT_EQ(
        run.Passed(),
        R"(["_InitialTutorial","FirstInGameTutorial","UpgradeSawmillTutorial","VN_T_1","_UpgradeHostel"])");
    EXPECT_EQ(log.Errors(), 0u);
}

// A tutorial whose building the location does not have fails at its level check.
class BrokenFireplaceUpgrade : public ::testing::Test {
protected:
    // After the game's own registration, which the start of the game makes.
    static void Break() {
        // Takes the place of the game's entry under the same template key, with a key that no
        // building has. It has to run after the UpgradeRun is made, or the game's own registration
        // would replace it, and before the pass that starts the link.
        UpgradeTutorialTemplates::RegisterHandler<t_upgrade_fireplace_TutorialHandler>(
            t_upgrade_fireplace_TutorialHandler::TemplateKey, t_upgrade_fireplace_UITutorial::Address,
            "no-such-building", 2);
    }
    void TearDown() override {
        // The registration outlives the run, so the real building key is put back here. TearDown
        // also runs after a failed ASSERT in the test body, so later tests get the working
        // tutorial in that case too.
        UpgradeTutorialTemplates::RegisterHandler<t_upgrade_fireplace_TutorialHandler>(
            t_upgrade_fireplace_TutorialHandler::TemplateKey, t_upgrade_fireplace_UITutorial::Address,
            Fireplace, 2);
    }
};

TEST_F(BrokenFireplaceUpgrade, AFailureIsOneErrorLineAndGivesTheSettlementBackWithNothingStored) {
    eng::test::LogCapture log;
    UpgradeRun run;
    ASSERT_NE(run.location, nullptr);
    Break();
    // The values from before the tutorial are kept, so the checks after the failure compare with
    // this settlement and not with fixed numbers.
    const int daily = run.DailyMax();
    const int quests = run.Quests();
    const size_t orders = run.location->Resolve<ITaskService>()->GetOrders().Count();
    run.location->Resolve<ITutorialPassService>()->MarkTutorialPassed("BoardOpenTutorial");
    ASSERT_TRUE(
        run.Until([&run] { return run.Handler<t_upgrade_fireplace_TutorialHandler>() != nullptr; }, 2));
    ASSERT_TRUE(
        run.Until([&run] { return run.Handler<t_upgrade_fireplace_TutorialHandler>() == nullptr; }, 10));
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(run.Ticking()) << "the clock ticks again";
    EXPECT_EQ(run.DailyMax(), daily) << "the daily tasks are back";
    EXPECT_EQ(run.Quests(), quests);
    EXPECT_EQ(run.location->Resolve<ITaskService>()->GetOrders().Count(), orders)
        << "the buildings ask for orders again";
    EXPECT_EQ(run.Passed(),
              R"(["_InitialTutorial","FirstInGameTutorial","UpgradeSawmillTutorial","BoardOpenTutorial"])");
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
}

TEST(UpgradeTutorialsTest, AStopFromOutsideGivesTheSettlementBack) {
    UpgradeRun run(BeforeTheFireplaceUpgrade);
    ASSERT_NE(run.location, nullptr);
    using H = t_upgrade_fireplace_TutorialHandler;
    // Waiting for the pointer makes sure the limits are in force when the stop comes. Without it
    // the checks after the stop could pass with nothing to give back.
    ASSERT_TRUE(FireplaceUpgradePoints(run));
    EXPECT_FALSE(run.Ticking());
    EXPECT_EQ(run.Quests(), 2);
    run.Handler<H>()->ForceStop();
    run.f->Frames(30);
    EXPECT_EQ(run.Handler<H>(), nullptr);
    EXPECT_TRUE(run.Ticking());
    // A forced stop takes the daily limit back to 5, unlike the normal end of the shelter's
    // upgrade, which leaves it at 0 for the next tutorial.
    EXPECT_EQ(run.DailyMax(), 5);
    EXPECT_EQ(run.Passed(), BeforeTheFireplaceUpgrade);
}

TEST(UpgradeTutorialsTest, TheFireplacesUpgradeSpeechLeavesItsModesAndRatesReadable) {
    UpgradeRun run(BeforeTheFireplaceUpgrade);
    ASSERT_NE(run.location, nullptr);
    using H = t_upgrade_fireplace_TutorialHandler;
    ASSERT_TRUE(FireplaceUpgradePoints(run));
    // The size is asserted before front() is read, since front() on an empty vector is undefined.
    const std::vector<FurnacePanelView*> panels = eng::FindActiveComponents<FurnacePanelView>();
    ASSERT_EQ(panels.size(), 1u) << "the fireplace's panel is open";
    const auto* view = run.View<H, t_upgrade_fireplace_UITutorial>();
    ASSERT_TRUE(view && view->dialog1);
    test::ExpectLeavesClear(view->dialog1->gameObject(), test::ModesAndRates(*panels.front()));
}
