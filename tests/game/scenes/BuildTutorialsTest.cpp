// The build tutorials on the running location, started by their link of the chain and played by
// taps on what they point at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/VirtualCamera.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/TouchLocker.h"
#include "game/tutorials/handlers/BuildHostel2/BuildHostel2_TutorialHandler.h"
#include "game/tutorials/handlers/BuildKitchen/BuildKitchen_TutorialHandler.h"
#include "game/tutorials/handlers/BuildSawmill/BuildSawmill_TutorialHandler.h"
#include "game/tutorials/handlers/build_base/BuildTutorialTemplates.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "tests/game/scenes/BuildingTutorialRun.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

using BuildRun = test::BuildingTutorialRun;
constexpr const char* Sawmill = BuildSawmill_TutorialHandler::BuildingKey;
constexpr const char* Kitchen = BuildKitchen_TutorialHandler::BuildingKey;
constexpr const char* Hostel2 = BuildHostel2_TutorialHandler::BuildingKey;
// What a player has passed when the link before each build tutorial is passed next.
constexpr const char* BeforeSawmill =
    R"(["_InitialTutorial","FirstInGameTutorial","UpgradeSawmillTutorial","VN_T_1","_UpgradeHostel","_ClaimAllQuests0"])";
// The two literals join into one JSON array, so the first has to end with the comma.
constexpr const char* BeforeKitchen =
    R"(["_InitialTutorial","FirstInGameTutorial","UpgradeSawmillTutorial","VN_T_1","_UpgradeHostel","_ClaimAllQuests0","_InitialTutorial1","_BuildSawmill",)"
    R"("BoardOpenTutorial","_UpgradeFireplace","_ClaimAllQuests-1","VN_T_2","_UpgradeSawmill"])";
// Each list leaves out the link directly before the tutorial, here _BuildKitchen. The test passes
// that one itself while the game runs, and this is what starts the tutorial.
constexpr const char* BeforeHostel2 =
    R"(["_InitialTutorial","FirstInGameTutorial","UpgradeSawmillTutorial","VN_T_1","_UpgradeHostel","_ClaimAllQuests0","_InitialTutorial1","_BuildSawmill",)"
    R"("BoardOpenTutorial","_UpgradeFireplace","_ClaimAllQuests-1","VN_T_2","_UpgradeSawmill","_ClaimAllQuests1"])";

// Finds the scene object that is registered under a key, either a building or the camera, and
// gives null for an unknown key.
eng::GameObject* Linked(const BuildRun& run, const std::string& key) {
    const auto& links = run.location->Resolve<ILocationLinksProvider>()->GuidProviders();
    const auto found = links.find(key);
    return found == links.end() ? nullptr : &found->second->gameObject();
}

// Counts the commands of one name sent on the input bus.
struct Sent {
    // Counting begins with the construction, so commands sent earlier are left out. The callback
    // holds this object's address, so the counter has to stay where it was made.
    explicit Sent(const char* command)
        : subscription(UiInputBus::On(command).Subscribe([this](const eng::rx::Unit&) { ++count; })) {}
    int count = 0;
    eng::rx::Subscription subscription;
};

} // namespace

TEST(BuildTutorialsTest, TheSawmillIsBuiltThroughTheRequestThePriceAndThePopupAndAClosedPopupAsksAgain) {
    eng::test::LogCapture log;
    BuildRun run(BeforeSawmill);
    ASSERT_NE(run.location, nullptr);
    run.BuildShelter();
    run.SetWood(5000);
    // Made before the tutorial is set off, so that the very first command to open the popup is
    // counted.
    Sent opened("open-build-popup");
    run.PassBefore("_InitialTutorial1");
    using H = BuildSawmill_TutorialHandler;
    using V = BuildSawmill_UITutorial;
    // The view does not exist until the tutorial has created it, so each poll checks it for null
    // before reading its canvas.
    ASSERT_TRUE(run.Until([&run] {
        return run.View<H, V>() && BuildRun::Shown(run.View<H, V>()->letsBuildCanvas);
    })) << "the link after the fireplace's tutorial asks for the sawmill";
    V* view = run.View<H, V>();
    EXPECT_FALSE(run.Ticking());
    // The camera has flown to the sawmill.
    eng::GameObject* camera = Linked(run, H::CommonCameraKey);
    ASSERT_NE(camera, nullptr);
    // The flight's target is the building's own position plus the offset of the running handler,
    // so the check follows both when they change.
    const eng::Vector3 over = Linked(run, Sawmill)->transform().Position() + run.Handler<H>()->cameraOffset;
    EXPECT_NEAR(camera->transform().Position().z, over.z, 0.01);
    EXPECT_FLOAT_EQ(camera->GetComponent<eng::VirtualCamera>()->FieldOfView(), H::FlightFieldOfView);

    // Two taps on the request open one popup.
    view->fireplaceButton->ProcessClick();
    // Without this reset the debounce would swallow the second click, and a count of 1 would say
    // nothing about the tutorial itself.
    Button::SetLastClickTime(Button::NeverClicked);
    view->fireplaceButton->ProcessClick();
    EXPECT_EQ(opened.count, 1);
    ASSERT_TRUE(run.Until([&run] { return run.popups->Last<BuildPopupController>() != nullptr; }, 3));
    auto* popup = run.popups->Last<BuildPopupController>();
    // The step may arrive some frames after the click, so the test waits for any step before it
    // compares the list.
    EXPECT_TRUE(run.Until([&run] { return !run.NewSteps().empty(); }, 1));
    EXPECT_EQ(run.NewSteps(), std::vector<std::string>{"sawmill_plus_click"});
    // The income and then the price are pointed out, 1.5 s each, before the build button.
    int frames = 0;
    // The increment is never zero, so it only counts the polls and lets the second condition
    // decide. Two hints of 1.5 s at 60 frames a second make the 180 frames expected below.
    ASSERT_TRUE(run.Until([&] { return ++frames && BuildRun::Shown(view->buildClickCanvas); }, 6));
    EXPECT_GE(frames, 3 * 60);
    run.f->Frames(20);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0) << "the popup's buttons can be tapped";

    // Closed without building: the sawmill is asked for again, nothing is passed.
    popup->closeButton->ProcessClick();
    // Waits for the free input as well as for the canvas, because the next step is a tap, which a
    // remaining lock would keep from the button.
    ASSERT_TRUE(run.Until(
        [view] { return BuildRun::Shown(view->letsBuildCanvas) && TouchLocker::LockersCount().Value() == 0; },
        3))
        << "a closed popup brings the request on the sawmill back";
    EXPECT_FALSE(run.Building(Sawmill).Is<Visible>());
    EXPECT_EQ(
        run.Passed(),
        R"(["_InitialTutorial","FirstInGameTutorial","UpgradeSawmillTutorial","VN_T_1","_UpgradeHostel","_ClaimAllQuests0","_InitialTutorial1"])");
    run.Tap(&view->fireplaceButton->gameObject());
    EXPECT_EQ(opened.count, 2);
    // The limit of 2 s is shorter than the 3 s that both hints take, so this only succeeds when
    // they are skipped.
    ASSERT_TRUE(run.Until([view] { return BuildRun::Shown(view->buildClickCanvas); }, 2))
        << "the price was shown once: the pointer goes to the build button";
    // Fetched again, since the second opening may have its own controller and the earlier pointer
    // belongs to the closed popup.
    popup = run.popups->Last<BuildPopupController>();
    ASSERT_TRUE(run.Until([popup] { return popup->AllowedToBought(); }, 3));
    run.f->Frames(30);
    run.Tap(&popup->buildButton->gameObject());
    // The handler is there as long as the tutorial runs, so null is the sign that it has ended.
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() == nullptr; }, 5))
        << "the tutorial ends once built";
    EXPECT_TRUE(run.Building(Sawmill).Is<Visible>());
    EXPECT_EQ(
        run.Passed(),
        R"(["_InitialTutorial","FirstInGameTutorial","UpgradeSawmillTutorial","VN_T_1","_UpgradeHostel","_ClaimAllQuests0","_InitialTutorial1","_BuildSawmill"])");
    // The request was tapped again after the closed popup, yet its step is listed only once.
    EXPECT_EQ(run.NewSteps(), (std::vector<std::string>{"sawmill_plus_click", "sawmill_build_popup_click"}));
    EXPECT_TRUE(run.Ticking()) << "the limits stay after a normal end, the clock runs again";
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(BuildTutorialsTest, ABuiltBuildingGetsTheCameraButNoPreludeNorRequestAndIsPassed) {
    struct Case {
        const char* passed;      // what the player has passed before
        const char* predecessor; // the link before the tutorial
        const char* building;
        const char* id;
    };
    for (const Case& c : {
             Case{BeforeSawmill, "_InitialTutorial1", Sawmill, "_BuildSawmill"},
             Case{BeforeKitchen, "_ClaimAllQuests1", Kitchen, "_BuildKitchen"},
             Case{BeforeHostel2, "_BuildKitchen", Hostel2, "_BuildHostel2"},
         }) {
        SCOPED_TRACE(c.id);
        eng::test::LogCapture log;
        BuildRun run(c.passed);
        ASSERT_NE(run.location, nullptr);
        // The building has to stand before the predecessor is passed, because the tutorial that
        // starts then decides by this whether to ask for it.
        run.Building(c.building).Set<Visible>(true);
        Sent opened("open-build-popup");
        Sent quests("open-quests-popup");
        eng::GameObject* camera = Linked(run, BuildSawmill_TutorialHandler::CommonCameraKey);
        ASSERT_NE(camera, nullptr);
        run.PassBefore(c.predecessor);
        // None of the three starting lists holds the id of its own case, so finding it means that
        // it was added during this run.
        ASSERT_TRUE(run.Until([&run, &c] { return run.Passed().find(c.id) != std::string::npos; }, 5));
        // Gives a late command half a second to turn up before the counts of zero are checked.
        run.f->Frames(30);
        EXPECT_EQ(opened.count, 0);
        EXPECT_EQ(quests.count, 0);
        EXPECT_FLOAT_EQ(camera->GetComponent<eng::VirtualCamera>()->FieldOfView(),
                        BuildSawmill_TutorialHandler::FlightFieldOfView)
            << "the camera still flies to the building";
        EXPECT_TRUE(run.NewSteps().empty());
        EXPECT_EQ(log.Errors(), 0u);
    }
}

// A build tutorial whose building the location does not have fails at its first look at it.
class BrokenSawmillBuild : public ::testing::Test {
protected:
    // After the game's own registration, which the start of the game makes.
    static void Break() { Register("no-such-building"); }
    // The registration outlives the game of this test, so the real building is put back for the
    // tests that follow. TearDown also runs when an assertion has ended the test early.
    void TearDown() override { Register(Sawmill); }
    // Registers the sawmill's handler under its usual template key, with only the building
    // exchanged, so the chain starts it as it would the real one.
    static void Register(const char* building) {
        BuildTutorialTemplates::RegisterHandler<BuildSawmill_TutorialHandler>(
            BuildSawmill_TutorialHandler::TemplateKey, BuildSawmill_UITutorial::Address, building, false,
            {0, 0, BuildTutorialTemplates::CameraDepth});
    }
};

TEST_F(BrokenSawmillBuild, AFailureIsOneErrorLineAndGivesTheClockBackWithNothingStored) {
    eng::test::LogCapture log;
    BuildRun run(BeforeSawmill);
    ASSERT_NE(run.location, nullptr);
    // Has to come before the predecessor is passed, since the tutorial starts then with whatever
    // building is registered.
    Break();
    run.PassBefore("_InitialTutorial1");
    // The handler has to be seen first. Otherwise the next wait would find null at once, before
    // the tutorial had even started.
    ASSERT_TRUE(run.Until([&run] { return run.Handler<BuildSawmill_TutorialHandler>() != nullptr; }, 2));
    ASSERT_TRUE(run.Until([&run] { return run.Handler<BuildSawmill_TutorialHandler>() == nullptr; }, 10));
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(run.Ticking()) << "the clock ticks again";
    EXPECT_EQ(
        run.Passed(),
        R"(["_InitialTutorial","FirstInGameTutorial","UpgradeSawmillTutorial","VN_T_1","_UpgradeHostel","_ClaimAllQuests0","_InitialTutorial1"])");
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
}

// Plays the build step of a tutorial whose request is on screen: the request tapped, the popup's
// build button pointed at without the price, the building built.
template <typename H, typename V> void BuildThroughThePopup(BuildRun& run, const char* building) {
    V* view = run.View<H, V>();
    // A failed ASSERT leaves only this helper. The calling test goes on with its own checks.
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(run.Until(
        [view] { return BuildRun::Shown(view->letsBuildCanvas) && TouchLocker::LockersCount().Value() == 0; },
        3));
    run.Tap(&view->fireplaceButton->gameObject());
    ASSERT_TRUE(run.Until([&run] { return run.popups->Last<BuildPopupController>() != nullptr; }, 3));
    int frames = 0;
    ASSERT_TRUE(run.Until([&] { return ++frames && BuildRun::Shown(view->buildClickCanvas); }, 3));
    // A single hint of 1.5 s would already take 90 frames, so fewer than 60 rule out even one.
    EXPECT_LT(frames, 60) << "no income or price hint";
    auto* popup = run.popups->Last<BuildPopupController>();
    ASSERT_TRUE(run.Until([popup] { return popup->AllowedToBought(); }, 3));
    run.f->Frames(30);
    run.Tap(&popup->buildButton->gameObject());
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() == nullptr; }, 5))
        << "the tutorial ends once built";
    EXPECT_TRUE(run.Building(building).Is<Visible>());
}

TEST(BuildTutorialsTest, TheKitchenGoesThroughTheQuestsWindowOpenedOnlyWhenNotShown) {
    // Both passes must reach the same pointer. They differ in who opens the window: the test
    // beforehand, or the tutorial with exactly one command.
    for (const bool windowShown : {false, true}) {
        SCOPED_TRACE(windowShown ? "the window is shown" : "no window");
        eng::test::LogCapture log;
        BuildRun run(BeforeKitchen);
        ASSERT_NE(run.location, nullptr);
        run.SetWood(5000);
        if (windowShown) {
            run.StopRunning();
            UiInputBus::Send("open-quests-popup");
            ASSERT_TRUE(run.Until([&run] { return run.popups->Last<QuestPopupController>() != nullptr; }, 3));
        }
        // Made after the test's own command above, so the expected count is 0 when the window is
        // already open.
        Sent quests("open-quests-popup");
        run.PassBefore("_ClaimAllQuests1");

        using H = BuildKitchen_TutorialHandler;
        using V = BuildKitchen_UITutorial;
        ASSERT_TRUE(run.Until(
            [&run] { return run.View<H, V>() && BuildRun::Shown(run.View<H, V>()->buildCanvas); }, 8))
            << "after the character's word the first quest is pointed at";
        EXPECT_EQ(quests.count, windowShown ? 0 : 1);
        auto* window = run.popups->Last<QuestPopupController>();
        ASSERT_NE(window, nullptr);
        // No timer: the pointer stays on the quest until the player taps it.
        run.f->Frames(10 * 60);
        V* view = run.View<H, V>();
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(BuildRun::Shown(view->buildCanvas));
        // The first step is already recorded here, before the tap on the quest.
        EXPECT_EQ(run.NewSteps(), std::vector<std::string>{"quest5_claim"});
        bool windowHidden = false;
        // Subscribed before the tap, so that the hiding cannot be missed. The flag is captured by
        // reference and is therefore declared first, to outlive the subscription.
        auto hiddenSubscription =
            window->OnPopupHidden().Subscribe([&windowHidden](IPopup*) { windowHidden = true; });
        run.Tap(&view->buildCanvas->gameObject().GetComponentInChildren<Button>()->gameObject());
        ASSERT_TRUE(run.Until([&windowHidden] { return windowHidden; }, 3)) << "the quests window goes";
        BuildThroughThePopup<H, V>(run, Kitchen);
        // The order counts too: the two quest steps come from the window, the two kitchen steps
        // from the request and the popup.
        EXPECT_EQ(run.NewSteps(), (std::vector<std::string>{"quest5_claim", "quest6_go", "kitchen_plus_click",
                                                            "kitchen_build_popup_click"}));
        EXPECT_NE(run.Passed().find("\"_BuildKitchen\""), std::string::npos);
        EXPECT_EQ(log.Errors(), 0u);
    }
}

TEST(BuildTutorialsTest, TheSecondShelterFollowsTwoWordsOfFiveSecondsEach) {
    eng::test::LogCapture log;
    BuildRun run(BeforeHostel2);
    ASSERT_NE(run.location, nullptr);
    run.BuildShelter();
    run.SetWood(5000);
    run.PassBefore("_BuildKitchen");
    using H = BuildHostel2_TutorialHandler;
    using V = BuildHostel2_UITutorial;
    // Waiting for the handler first makes the count below start with the tutorial and not with the
    // link before it.
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() != nullptr; }, 2));
    int frames = 0;
    ASSERT_TRUE(run.Until(
        [&] { return ++frames && run.View<H, V>() && BuildRun::Shown(run.View<H, V>()->letsBuildCanvas); },
        15));
    // Two words of 5 s at 60 frames a second are 600 frames. The upper bound leaves 2 s for
    // everything else before the request appears.
    EXPECT_GE(frames, 10 * 60) << "each word stays 5 s without a tap";
    EXPECT_LT(frames, 12 * 60);
    BuildThroughThePopup<H, V>(run, Hostel2);
    // Unlike the kitchen, this tutorial records only the tap on the request and no step for the
    // build button.
    EXPECT_EQ(run.NewSteps(), std::vector<std::string>{"dorm2_plus_click"});
    EXPECT_NE(run.Passed().find("\"_BuildHostel2\""), std::string::npos);
    EXPECT_EQ(log.Errors(), 0u);
}
