// The sawmill upgrade tutorial on the running location, inside the open sawmill, started by the
// console's trigger and played by taps on what it points at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/debug/DebugConsole.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/board_open/BoardOpen_TutorialHandler.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/firstgen/sawmill_upgrade/UpgradeSawmill_TutorialHandler.h"
#include "game/ui/planes/MergeTablePanel.h"
#include "game/ui/popups/upgrade/UpgradeBuildPopupController.h"
#include "tests/game/tutorials/firstgen/FirstGenRun.h"
#include "tests/support/LogCapture.h"

using namespace game;
using H = UpgradeSawmill_TutorialHandler;

namespace {

// One key serves to open the building through the input bus and to look up its entity.
constexpr const char* Sawmill = H::SawmillKey;
// Past the chain but for the board opening, whose publication would start the tutorial at the load;
// the chain's own board opening tutorial, which would start in its place, is left out of the game.
const std::string PastStart = test::PastTheChainWithout({"BoardOpenTutorial", "UpgradeSawmillTutorial"});
// Saved building data with an opened sawmill. The upgrade level is a JSON text inside a string
// value, so its inner quotes stay escaped even in the raw literal.
constexpr const char* BuiltSawmill =
    R"({"locationConfig":[],"buildingInfos":[{"buildingKey":"2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]",)"
    R"("isOpened":true,"buildingProcess":[{"Key":"upgrade_level","Value":"{\"value\":1}"}]}]})";

// Hands the base run three things: the passes, a function that fills the storage and one that
// takes the board opening template out of the game.
struct SawmillRun : test::FirstGenRun {
    SawmillRun()
        : FirstGenRun(
              PastStart,
              [](eng::MemoryStorage& storage) {
                  // Puts the sawmill into the saved data, so that no play is needed to open it.
                  storage.SetString("__location__building__l:location-1", BuiltSawmill);
              },
              [] { TutorialHandlerTemplates::Unregister(BoardOpen_TutorialHandler::TemplateKey); }) {}
    [[nodiscard]] UpgradeSawmill_UITutorial* Ui() const { return View<H>(); }
    // Needs the sawmill's entity to exist, since the lookup's result is used at once.
    [[nodiscard]] int Level() const { return Building(Sawmill)->Get<UpgradeLevelComponent>().Index; }
    [[nodiscard]] bool Requests() const { return Ui() && IsShown(Ui()->letsBuildCanvas); }
    // Null also when the merge table's view exists but is inactive, so a test can wait on it for
    // the panel to be really open.
    [[nodiscard]] MergeTablePanelView* Panel() const {
        for (const auto& controller : location->Resolve<IPlanesController>()->ActualControllers())
            if (auto* view = controller ? dynamic_cast<MergeTablePanelView*>(controller->View()) : nullptr;
                view && view->gameObject().ActiveInHierarchy())
                return view;
        return nullptr;
    }
    // Sets the same count on every buffer that holds this resource. The matches are taken as a
    // vector first, so the loop does not walk the query while it changes the entities.
    void SetWood(double count) {
        for (ResourcesBufferEntity* buffer :
             GetEntitiesWithResourceKey(Ecs().resourcesBuffer, "gr_wood").ToVector())
            buffer->Replace<ResourcesCountComponent>(count);
    }
    void Start() {
        ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Tutorials", "Start upgrade-sawmill-tutorial"));
    }
};

} // namespace

// Goes through the popup twice: closed without an upgrade, the tutorial must return to its request
// and record nothing; after the upgrade it must end and record its id.
TEST(UpgradeSawmillTutorialTest, AClosedPopupIsAskedForAgainAndTheIdIsRecordedAfterTheUpgrade) {
    eng::test::LogCapture log;
    SawmillRun run;
    ASSERT_NE(run.location, nullptr);
    // The panel has to be open before the start, because without it the tutorial stops with an
    // error.
    UiInputBus::Send<std::string>("open-building-force", Sawmill);
    ASSERT_TRUE(run.Until([&run] { return run.Panel() != nullptr; }, 3));
    // Taken before the tutorial, so the final check asks for one level more and does not depend on
    // how the saved level is counted.
    const int level = run.Level();
    run.Start();
    ASSERT_TRUE(run.Until([&run] { return run.Requests(); }, 3));
    EXPECT_FALSE(run.Ticking());

    // First pass false: close the popup and expect the request again. Second pass true: supply the
    // means and upgrade.
    for (const bool upgrade : {false, true}) {
        run.Tap(&run.Ui()->fireplaceButton->gameObject());
        run.Seconds(1);
        ASSERT_TRUE(
            run.Until([&run] { return run.popups->Last<UpgradeBuildPopupController>() != nullptr; }, 3));
        // Asked for anew in each pass, since the first pass closes the popup it was given.
        auto* popup = run.popups->Last<UpgradeBuildPopupController>();
        ASSERT_TRUE(run.Until([&run] { return run.IsShown(run.Ui()->buildClickCanvas); }, 2));
        // Checked in both passes: on the second opening the list still has one entry, so the step
        // is not sent again.
        EXPECT_EQ(run.Steps(), std::vector<std::string>{"upgrade_click"})
            << "sent when the popup first opens";
        if (!upgrade) {
            // A second tap on the zone does nothing: its one tap is used.
            run.Ui()->OnZoneClicked.OnNext(0);
            run.Seconds(0.5);
            // The popup is closed by its own button, as a player would do it, and not through the
            // tutorial.
            popup->closeButton->ProcessClick();
            ASSERT_TRUE(run.Until([&run] { return run.Requests(); }, 3))
                << "a popup closed without an upgrade points at the panel's button again";
            EXPECT_EQ(run.Passed(), PastStart);
            continue;
        }
        // More than enough wood, supplied only in the second pass; together with the free power
        // below it lets the upgrade button become interactable.
        run.SetWood(100000);
        // The power the sawmill's orders would have given it.
        run.Building(Sawmill)->Replace<FreePowerCountComponent>(10);
        // The button takes the new amounts over while the game runs, so the tap has to wait until
        // it is interactable.
        ASSERT_TRUE(run.Until([popup] { return popup->upgradeButton->Interactable(); }, 3));
        run.Seconds(0.5);
        run.Tap(&popup->upgradeButton->gameObject());
    }
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() == nullptr; }, 6))
        << "the tutorial ends after the upgrade";
    // One level more than at the start: closing the popup in the first pass did not upgrade
    // anything.
    EXPECT_EQ(run.Level(), level + 1);
    EXPECT_EQ(run.Passed(), test::With(PastStart, "UpgradeSawmillTutorial"));
    // Two entries for two openings of the popup: upgrade_click once, and upgrade_popup_click for
    // the tap on the upgrade button.
    EXPECT_EQ(run.Steps(), (std::vector<std::string>{"upgrade_click", "upgrade_popup_click"}));
    EXPECT_TRUE(run.Ticking()) << "the limits stay after a normal end, the clock runs again";
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(log.Errors(), 0u);
}

// The sawmill is opened in the saved data, but its panel is not on screen. The tutorial has to
// give up by itself, log one exception and leave the clock, passes, steps and touch locks as if it
// had not run.
TEST(UpgradeSawmillTutorialTest, WithoutAnOpenPanelItIsAnErrorAndStopsWithNothingRecorded) {
    eng::test::LogCapture log;
    SawmillRun run;
    ASSERT_NE(run.location, nullptr);
    run.Start();
    // The handler must be seen first; otherwise the null awaited next could also mean that the
    // tutorial never started.
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() != nullptr; }, 1));
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() == nullptr; }, 3));
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Exception, "merge-table panel"));
    EXPECT_TRUE(run.Ticking()) << "the clock ticks again";
    EXPECT_EQ(run.Passed(), PastStart);
    EXPECT_TRUE(run.Steps().empty());
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
}
