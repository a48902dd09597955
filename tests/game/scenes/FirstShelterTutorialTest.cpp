#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/frontend/DrawList.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputReplay.h"
#include "game/ecs/components/BeingComponents.h"
#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/components/RequestComponents.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/entities/ColonistsEntity.h"
#include "game/ecs/entities/ResourcesBufferEntity.h"
#include "game/ecs/entities/TaskRequestEntity.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/LocationCameraType.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/meta/daily/IDailyTasksService.h"
#include "game/meta/quests/IQuestService.h"
#include "game/tutorials/core/ITutorialService.h"
#include "game/tutorials/core/TutorialProgress.h"
#include "game/tutorials/handlers/t1_build_dorm/t1_build_dorm_TutorialHandler.h"
#include "game/ui/popups/building/BuildPopupController.h"
#include "game/ui/popups/quests/QuestElementUI.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "game/ui/popups/quests/QuestsUIController.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/game/scenes/ShownPopups.h"
#include "tests/game/scenes/TutorialRun.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

constexpr const char* Shelter = t1_build_dorm_TutorialHandler::hostelKey;

// A fresh install on the location, led by the first tutorial, with what a test reads of it.
struct FirstRun : test::TutorialRun<t1_build_dorm_TutorialHandler, t1_build_dorm_UITutorial> {
    explicit FirstRun(std::shared_ptr<eng::KeyValueStorage> device = std::make_shared<eng::MemoryStorage>())
        : TutorialRun(std::move(device), [](test::GameFixture& fixture) { fixture.FreshTutorials(); }) {}

    // Where the first row of the open quests window has its go button on the screen.
    [[nodiscard]] std::optional<eng::Vector2> GoButtonOfFirstRow() const {
        for (QuestPopupController* popup : eng::FindActiveComponents<QuestPopupController>()) {
            QuestsUIController* list = popup->GetQuestsUIController();
            if (!list || list->SpawnedElements().empty() || !list->SpawnedElements().front()->GoButtonRoot())
                continue;
            return eng::InputReplay::ScreenPointOf(
                list->SpawnedElements().front()->GoButtonRoot()->gameObject());
        }
        return std::nullopt;
    }
    [[nodiscard]] bool ShelterBuilt() const {
        const BuildingEntity* shelter =
            GetEntityWithKey(location->Resolve<IEcsContext>()->Contexts().building, Shelter);
        return shelter && shelter->Is<Visible>();
    }
    // Through the greeting by taps: the intro text's zone, then each dialog's skip button once it
    // can be used.
    void SkipGreeting() {
        ASSERT_TRUE(Until([this] { return View() && Shown(View()->helloCanvas); }));
        f.Frames(61);
        Tap(View()->skipButtons.at(0));
        for (TutorialCharacterDialog* dialog : {View()->dialog1, View()->dialog2}) {
            ASSERT_TRUE(Until([dialog] { return !dialog->IsHidden(); }, 2))
                << "each speech follows a tap at once";
            f.Frames(61);
            Tap(dialog->skipButton);
        }
    }
    // The build zone over the shelter, then the build button of its popup.
    void BuildShelter(test::Shown& popups) {
        ASSERT_TRUE(Until([this] { return Shown(View()->buildClickCanvas); }, 3));
        // The zone and its hand lie over the shelter as the settlement's camera shows it.
        f.Frames(2);
        const auto camera = location->TryResolveId<eng::Camera>(LocationCameraType::World);
        ASSERT_NE(camera, nullptr);
        const eng::Vector3 shelter = camera->WorldToScreenPoint(location->Resolve<ILocationLinksProvider>()
                                                                    ->GuidProviders()
                                                                    .at(Shelter)
                                                                    ->gameObject()
                                                                    .transform()
                                                                    .Position());
        ExpectOver(View()->buildButtonZoneTrigger->gameObject(), {shelter.x, shelter.y});
        Tap(View()->buildButtonZoneTrigger);
        ASSERT_TRUE(Until([&popups] { return popups.Last<BuildPopupController>() != nullptr; }, 3));
        auto* popup = popups.Last<BuildPopupController>();
        ASSERT_TRUE(Until([this] { return Shown(View()->buyCanvas); }, 3));
        // What the settlement holds from the start pays for it (the popup and the shelter's own
        // level check look once a second).
        const double before = Wood();
        ASSERT_TRUE(Until([popup] { return popup->AllowedToBought(); }, 2)) << before << " wood";
        Tap(popup->buildButton);
        ASSERT_TRUE(Until([this] { return ShelterBuilt(); }, 3));
        EXPECT_EQ(Wood(), before - 20) << "the shelter's price";
    }
    // Through the greeting, the shelter built and its quest claimed as the quest panel would do it.
    void BuildShelterAndClaimItsQuest() {
        test::Shown popups(*location);
        SkipGreeting();
        BuildShelter(popups);
        f.Frames(30);
        location->Resolve<IQuestService>()->CollectReward("build_shelter_1");
        f.Frames(5);
    }
    // The frame draws the text of the first row's button, which the step points at, above the
    // step's darkening.
    void ExpectRowButtonAboveDarkening() const {
        const std::optional<eng::Vector2> go = GoButtonOfFirstRow();
        ASSERT_TRUE(go.has_value());
        const eng::GameObject* blocker = nullptr;
        for (const eng::GameObject* child : View()->claimCanvas->gameObject().Children())
            if (child->Name() == "Blocker") blocker = child;
        ASSERT_NE(blocker, nullptr);
        const eng::Color dark = blocker->GetComponent<eng::Image>()->GetColor();
        const int height = eng::Screen::Height();
        // Draw commands run from the top-left corner, y down.
        const eng::Vector2 at{go->x, static_cast<float>(height) - go->y};
        const auto commands = eng::frontend::DrawList::Build(eng::Screen::Width(), height);
        std::optional<size_t> darkening;
        std::optional<size_t> label;
        for (size_t i = 0; i < commands.size(); ++i) {
            const eng::frontend::DrawCommand& c = commands[i];
            if (!darkening && c.kind == eng::frontend::DrawKind::Box && c.color == dark) darkening = i;
            if (c.kind == eng::frontend::DrawKind::Label && c.rect.Contains(at)) label = i;
        }
        ASSERT_TRUE(darkening && label);
        EXPECT_GT(*label, *darkening)
            << "the button's text \"" << commands[*label].text << "\" is under the darkening";
    }
    // The quests entry, the claim when the first row offers one, and the follow.
    void FollowQuests() {
        ASSERT_TRUE(Until([this] { return View() && Shown(View()->enterTasksCanvas); }, 15));
        Tap(View()->enterTasksZoneTrigger);
        ASSERT_TRUE(Until([this] { return Shown(View()->claimCanvas); }, 5));
        f.Frames(2);
        if (const std::optional<eng::Vector2> go = GoButtonOfFirstRow())
            ExpectOver(View()->claimZoneTrigger->gameObject(), *go);
        ExpectRowButtonAboveDarkening();
        Tap(View()->claimZoneTrigger);
        // The follow step points at the first row again after a second.
        ASSERT_TRUE(Until([this] { return !View() || !Shown(View()->claimCanvas); }, 2));
        ASSERT_TRUE(Until([this] { return !View() || Shown(View()->claimCanvas); }, 3));
        if (View()) {
            f.Frames(2);
            ExpectRowButtonAboveDarkening();
            Tap(View()->claimZoneTrigger);
        }
        ASSERT_TRUE(Until([this] { return Handler() == nullptr; }, 3))
            << "the tutorial stops after the follow";
    }
};

} // namespace

TEST(FirstShelterTutorialTest, AFreshInstallIsLedFromTheGreetingToTheFirstQuestByTapsOnWhatItPointsAt) {
    eng::test::LogCapture log;
    FirstRun run;
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&run] { return run.View() != nullptr; }, 5))
        << "the first link starts the tutorial";
    // The limits of the first minutes: one quest, no daily task, no building with orders, no clock.
    EXPECT_FALSE(run.Ticking());
    EXPECT_EQ(run.location->Resolve<IQuestService>()->QuestsCount().Value(), 1);
    EXPECT_EQ(run.location->Resolve<IDailyTasksService>()->MaxActiveOrdersCount(), 0);
    EXPECT_EQ(run.location->Resolve<ITaskService>()->GetOrders().Count(), 0);
    EXPECT_EQ(run.Steps(), (std::vector<std::string>{"start"}));

    test::Shown popups(*run.location);
    run.SkipGreeting();
    run.BuildShelter(popups);
    EXPECT_TRUE(run.Until([&run] { return run.Steps().size() == 3; }, 1));
    EXPECT_EQ(run.Steps(),
              (std::vector<std::string>{"start", "dorm1_plus_click", "dorm1_build_popup_click"}));
    EXPECT_FALSE(run.Ticking()) << "the colonists arrive on a stopped clock";
    // The arrival: the requested colonist comes in at the settlement's entry.
    size_t colonists = 0;
    const auto arrived = [&] {
        colonists = 0;
        for (ColonistsEntity* colonist : run.Contexts().colonists.GetEntities()) {
            if (!colonist->Has<PositionComponent>()) continue;
            const eng::Vector3 at = colonist->Get<PositionComponent>().Value;
            if (std::abs(at.x - t1_build_dorm_TutorialHandler::ArrivalPoint.x) < 0.5f &&
                std::abs(at.z - t1_build_dorm_TutorialHandler::ArrivalPoint.z) < 0.5f)
                ++colonists;
        }
        return colonists > 0;
    };
    EXPECT_TRUE(run.Until(arrived, 3));
    const auto quests = run.location->Resolve<IQuestService>();
    ASSERT_EQ(quests->QuestsToShow().Count(), 1);
    EXPECT_EQ(quests->QuestsToShow()[0]->Id, "build_shelter_1") << "the one quest shown is the shelter's";
    run.FollowQuests();
    EXPECT_EQ(quests->CompletedQuests().Count(), 1) << "the claim collected the shelter's quest";

    EXPECT_EQ(run.Steps(), (std::vector<std::string>{"start", "dorm1_plus_click", "dorm1_build_popup_click",
                                                     "quests_enter", "quest1_claim"}));
    EXPECT_EQ(run.Passed(), R"(["_InitialTutorial"])");
    EXPECT_TRUE(run.location->Resolve<IAvailableFeature>()->IsAvailable(FeatureType::Tasks_List)->Value());
    EXPECT_EQ(run.location->Resolve<IQuestService>()->QuestsCount().Value(), 3)
        << "the quest list is whole again";
    EXPECT_TRUE(run.Ticking()) << "the limits stay after a normal end, the clock runs again";
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(log.Errors(), 0u);
}

// A player who taps the quests button as soon as it shows (the hint still fading in), then the
// window's daily tab before the claim is pointed at: the taps count, and the claim is on the quests
// tab.
TEST(FirstShelterTutorialTest, TheQuestsButtonTakesATapAsSoonAsItShowsAndTapsOnLeaveTheClaimReachable) {
    eng::test::LogCapture log;
    FirstRun run;
    ASSERT_NE(run.location, nullptr);
    test::Shown popups(*run.location);
    run.SkipGreeting();
    run.BuildShelter(popups);
    eng::GameObject* button = nullptr;
    ASSERT_TRUE(run.Until(
        [&button] {
            button = eng::InputReplay::FindByPath("MainScreen/MainScreen/Buttons/Quests");
            return button != nullptr && button->ActiveInHierarchy();
        },
        15));
    const std::optional<eng::Vector2> at = eng::InputReplay::ScreenPointOf(*button);
    ASSERT_TRUE(at.has_value());
    // The hint takes a fifth of a second to fade in; a player's tap comes sooner.
    run.f.Frames(3);
    // Input held off takes the event system away: the tap is lost.
    if (eng::EventSystem* events = eng::EventSystem::Current()) {
        events->PointerDown(0, *at);
        events->PointerUp(0, *at);
    }
    ASSERT_TRUE(run.Until([&popups] { return popups.Last<QuestPopupController>() != nullptr; }, 1))
        << "the first tap opens the quests";
    // The daily tab chosen before the claim is pointed at.
    popups.Last<QuestPopupController>()->SelectTasks();
    ASSERT_TRUE(run.Until([&run] { return run.View() && run.Shown(run.View()->claimCanvas); }, 5));
    run.f.Frames(2);
    run.Tap(run.View()->claimZoneTrigger);
    ASSERT_TRUE(run.Until([&run] { return !run.Shown(run.View()->claimCanvas); }, 2));
    ASSERT_TRUE(run.Until([&run] { return !run.View() || run.Shown(run.View()->claimCanvas); }, 3));
    if (run.View()) run.Tap(run.View()->claimZoneTrigger);
    ASSERT_TRUE(run.Until([&run] { return run.Handler() == nullptr; }, 3));
    EXPECT_EQ(run.Passed(), R"(["_InitialTutorial"])");
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(FirstShelterTutorialTest,
     AGameKilledAfterTheShelterWasBuiltRunsAgainFromTheSpeechesStraightToTheQuests) {
    eng::test::LogCapture log;
    const auto device = std::make_shared<eng::MemoryStorage>();
    {
        FirstRun run(device);
        ASSERT_NE(run.location, nullptr);
        // Its quest claimed already: the rerun's first row offers no claim.
        run.BuildShelterAndClaimItsQuest();
        // The settlement saved as the game goes to the background, then the game is killed in
        // the middle of the arrival.
        run.f.t.app().RaiseFocus(false);
        run.f.Frames(2);
    }
    EXPECT_EQ(device->GetString(TutorialProgress::Key, ""), "") << "nothing is marked before the claim";
    FirstRun again(device);
    ASSERT_NE(again.location, nullptr);
    EXPECT_TRUE(again.ShelterBuilt());
    again.SkipGreeting();
    ASSERT_TRUE(again.Until([&again] { return again.Shown(again.View()->enterTasksCanvas); }, 3))
        << "from the speeches to the quests entry";
    EXPECT_FALSE(again.Shown(again.View()->buildClickCanvas));
    // The first row (the shelter's next level, not reached) offers no claim: the claim is passed
    // over and the follow points at the row's go button.
    again.FollowQuests();
    EXPECT_EQ(again.Steps(), (std::vector<std::string>{"start", "quests_enter"}));
    EXPECT_EQ(again.Passed(), R"(["_InitialTutorial"])");
    EXPECT_EQ(log.Errors(), 0u);
}

// The shelter's quest claimed (its reward's mark is committed at once), then the game is killed
// before it ever loses the focus: the next start has the shelter standing and the quest's wood once,
// as after a game that went to the background before it closed.
TEST(FirstShelterTutorialTest, AGameKilledRightAfterAQuestsRewardComesBackWithTheSettlementThatEarnedIt) {
    eng::test::LogCapture log;
    std::vector<double> wood;
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "closed");
        const auto device = std::make_shared<eng::MemoryStorage>();
        std::shared_ptr<eng::MemoryStorage> next = device;
        {
            FirstRun run(device);
            ASSERT_NE(run.location, nullptr);
            run.BuildShelterAndClaimItsQuest();
            if (killed) {
                next = device->KilledCopy();
            } else {
                run.f.t.app().RaiseFocus(false);
            }
        }
        FirstRun again(next);
        ASSERT_NE(again.location, nullptr);
        EXPECT_TRUE(again.ShelterBuilt());
        again.f.Frames(300); // the reward's flight, shown again at the start when it was cut short
        wood.push_back(again.Wood());
    }
    EXPECT_EQ(wood.at(1), wood.at(0));
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(FirstShelterTutorialTest, AFailureIsOneErrorLineAndTheWholeStopWithNothingMarked) {
    eng::test::LogCapture log;
    FirstRun run;
    ASSERT_NE(run.location, nullptr);
    ASSERT_TRUE(run.Until([&run] { return run.View() && run.Shown(run.View()->helloCanvas); }, 5));
    EXPECT_FALSE(run.Ticking());
    // The view taken away under the flow: its next step cannot go on.
    eng::Destroy(&run.View()->gameObject());
    ASSERT_TRUE(run.Until([&run] { return run.Handler() == nullptr; }, 10));
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "The tutorial '_InitialTutorial' failed at 'greeting'"));
    EXPECT_TRUE(run.Ticking()) << "the clock runs again";
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(run.location->Resolve<IQuestService>()->QuestsCount().Value(), 3);
    EXPECT_EQ(run.location->Resolve<IDailyTasksService>()->MaxActiveOrdersCount(), 5);
    EXPECT_EQ(run.Passed(), "");
}

TEST(FirstShelterTutorialTest, AStopFromOutsideGivesTheClockAndTheLimitsBack) {
    struct Way {
        const char* name;
        void (*stop)(t1_build_dorm_TutorialHandler&);
    };
    for (const Way& way :
         {Way{"stopped", [](t1_build_dorm_TutorialHandler& h) { h.ForceStop(); }},
          Way{"destroyed", [](t1_build_dorm_TutorialHandler& h) { eng::Destroy(&h.gameObject()); }}}) {
        SCOPED_TRACE(way.name);
        eng::test::LogCapture log;
        FirstRun run;
        ASSERT_NE(run.location, nullptr);
        ASSERT_TRUE(run.Until([&run] { return run.View() && run.Shown(run.View()->helloCanvas); }, 5));
        ASSERT_FALSE(run.Ticking());
        ASSERT_EQ(run.location->Resolve<IQuestService>()->QuestsCount().Value(), 1);
        way.stop(*run.Handler());
        ASSERT_TRUE(run.Until([&run] { return run.Handler() == nullptr; }, 5));
        run.f.Frames(2);
        run.ExpectLimitsGivenBack();
        EXPECT_EQ(run.Passed(), "");
        EXPECT_EQ(log.Errors(), 0u) << "a stop is no failure";
    }
}
