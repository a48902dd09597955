/*
 * Checks when each link of the location's chain starts, with which key and datum, and which
 * features are switched on along the way. ChainWorld joins a real pass service to recording fakes;
 * the tests then load the location, publish passes, collect quests or fire the debug trigger, and
 * read the outcome from the journal. A recorded start passes nothing, so the chain stands still
 * until a test marks the next identifier. Passes, collected quests and the off switch have to be
 * in place before the chain is injected.
 */
#include "game/tutorials/core/chain/Location1TutorialsHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "game/ecs/save/LocationSaveHandler.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/tutorials/core/ClaimAllQuestsData.h"
#include "game/tutorials/core/EDITOR_TUTORIAL_TRIGGER.h"
#include "game/tutorials/core/TutorialPassService.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "tests/game/tutorials/core/ChainFakes.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;
using game::test::ChainJournal;
using Lines = std::vector<std::string>;

namespace {

namespace T = TutorialConstants;

// The identifiers of the chain up to and with the given one, in chain order.
std::vector<std::string> PassedUpTo(const std::string& last) {
    // Spells the expected order out by hand, so a changed order in the chain makes tests fail. A
    // link added to the chain or moved in it has to be changed here as well.
    static const std::vector<std::string> chain{T::_InitialTutorial,  T::VN_T_1,
                                                T::_UpgradeHostel,    T::_ClaimAllQuests0,
                                                T::_InitialTutorial1, T::_BuildSawmill,
                                                T::BoardOpenTutorial, T::_UpgradeFireplace,
                                                T::_ClaimAllQuests,   T::VN_T_2,
                                                T::_UpgradeSawmill,   T::_ClaimAllQuests1,
                                                T::_BuildKitchen,     T::_BuildHostel2,
                                                T::_ClaimAllQuests2,  T::_DailyTaskTutorialTEMP,
                                                T::_UpgradeKitchen,   T::_ClaimAllQuests3,
                                                T::_ExtraEnergy,      T::_DailyTasksDescription,
                                                T::_FinishTutorial,   T::ExpeditionTutorial};
    std::vector<std::string> passed;
    // The identifier is added before it is compared, so the given one is included:
    // T::_UpgradeHostel gives three entries. An identifier that is not in the list gives all 22.
    for (const std::string& id : chain) {
        passed.push_back(id);
        if (id == last) break;
    }
    return passed;
}

// One location scene with the chain, over a pass service that starts from the given passes.
struct ChainWorld {
    explicit ChainWorld(std::vector<std::string> passed = {}, bool off = false, int collectedQuests = 0) {
        // The records are filled before the pass service is built over them, so it finds them
        // whenever it first reads. This is why passes is the one service without an initialiser
        // below.
        progress->stored = std::move(passed);
        passes = std::make_shared<TutorialPassService>(progress);
        // Quests collected here are already in the list when the chain first looks; a later call
        // to Collect tests the reaction to a change.
        quests->Collect(collectedQuests);
        container.BindInstance(journal);
        container.BindInstance(saveHandler).As<ILocationSaveHandler>();
        container.BindInstance(passes).As<ITutorialPassService>();
        container.BindInstance(tutorials).As<ITutorialService>();
        container.BindInstance(features).As<IAvailableFeaturesService>();
        container.BindInstance(quests).As<IQuestService>();
        eng::GameObject& object = scene.Root("Tutorials");
        chain = &object.AddComponent<Location1TutorialsHandler>();
        // Set between adding the component and injecting it, because injection is the point at
        // which the chain sets up its links.
        chain->offTutorial = off;
        container.Inject(*chain);
    }

    void Load() { saveHandler->WasLoaded().SetValue(true); }
    [[nodiscard]] Lines Starts() const { return journal->Starts(); }
    // Gives null both when nothing has started and when the last start carried no claim datum. The
    // pointer leads into the journal's vector, so it must not be kept across another start, which
    // may move the elements.
    [[nodiscard]] const ClaimAllQuests::Qwe* LastDatum() const {
        return journal->data.empty() ? nullptr : std::any_cast<ClaimAllQuests::Qwe>(&journal->data.back());
    }

    eng::test::SceneFixture scene;
    eng::di::Container container;
    std::shared_ptr<ChainJournal> journal = std::make_shared<ChainJournal>();
    std::shared_ptr<test::MemoryProgress> progress = std::make_shared<test::MemoryProgress>();
    std::shared_ptr<TutorialPassService> passes;
    std::shared_ptr<LocationSaveHandler> saveHandler = std::make_shared<LocationSaveHandler>();
    std::shared_ptr<test::RecordingTutorialService> tutorials =
        std::make_shared<test::RecordingTutorialService>(journal);
    std::shared_ptr<test::RecordingFeatures> features = std::make_shared<test::RecordingFeatures>(journal);
    std::shared_ptr<test::FakeQuests> quests = std::make_shared<test::FakeQuests>();
    Location1TutorialsHandler* chain = nullptr;
};

// Builds the text RecordingFeatures writes for a feature switched on. One switched off ends in "
// off" and so does not compare equal.
std::string Feature(FeatureType type) { return "feature " + std::to_string(static_cast<int>(type)); }

} // namespace

TEST(Location1TutorialsHandlerTest, AFreshInstallStartsOnlyTheFirstLinkOnceTheLocationHasLoaded) {
    ChainWorld world;
    // The chain list above has 22 identifiers; VN_T_3, which the trigger tests start, is not among
    // them.
    EXPECT_EQ(world.chain->Handlers().size(), 23u);
    // Injection alone starts nothing on a fresh install; the first link waits for the load.
    EXPECT_TRUE(world.Starts().empty());
    world.Load();
    EXPECT_EQ(world.Starts(), Lines{"t_1"});
    // The chain hands on the container it was injected from, so a tutorial resolves its services
    // from the same place.
    EXPECT_EQ(world.tutorials->lastContainer, &world.container);
    // This link starts with an empty datum, unlike the claim links.
    EXPECT_FALSE(world.journal->data.back().has_value());
    // A link starts once per scene: the first tutorial stopping unpassed does not bring it back.
    world.saveHandler->WasLoaded().SetValueAndForceNotify(true);
    EXPECT_EQ(world.Starts(), Lines{"t_1"});
}

TEST(Location1TutorialsHandlerTest, AReloadStartsTheLinkAfterTheLastPublishedIdentifierWithItsDatum) {
    struct Case {
        const char* lastPassed;
        const char* start;
        ClaimAllQuests::Qwe datum;
    };
    // Covers the five places where the shared claim key starts. The key is the same in each row,
    // so the datum is what tells the links apart; the last row alone carries a second value.
    const Case cases[] = {
        {T::_UpgradeHostel, "t_claim_all_quests", {T::_ClaimAllQuests0, std::nullopt}},
        {T::_UpgradeFireplace, "t_claim_all_quests", {T::_ClaimAllQuests, std::nullopt}},
        {T::_UpgradeSawmill, "t_claim_all_quests", {T::_ClaimAllQuests1, std::nullopt}},
        {T::_BuildHostel2, "t_claim_all_quests", {T::_ClaimAllQuests2, std::nullopt}},
        {T::_UpgradeKitchen, "t_claim_all_quests", {T::_ClaimAllQuests3, "quest8_claim"}},
    };
    for (const Case& c : cases) {
        // For T::_UpgradeKitchen the records hold the first 17 identifiers, and the load has to
        // start the 18th, T::_ClaimAllQuests3.
        ChainWorld world(PassedUpTo(c.lastPassed));
        world.Load();
        // Comparing the whole list also shows that links already passed are not played again.
        EXPECT_EQ(world.Starts(), Lines{c.start}) << c.lastPassed;
        // Stops the test before the null pointer would be dereferenced below.
        ASSERT_NE(world.LastDatum(), nullptr) << c.lastPassed;
        EXPECT_EQ(*world.LastDatum(), c.datum) << c.lastPassed;
    }
}

TEST(Location1TutorialsHandlerTest, EachPublishedIdentifierStartsTheNextLinkWithItsSwitches) {
    struct Case {
        const char* published;
        Lines journal;
    };
    // These 16 rows leave out the five identifiers followed by a claim link, which the reload test
    // covers, and the expedition, which has no next link. Switches stand before the start because
    // the journal is compared in order: the features are on by the time the tutorial begins.
    const Case cases[] = {
        {T::_InitialTutorial, {"start VN_T_1"}},
        {T::VN_T_1, {"start t_upgrade_hostel_1"}},
        {T::_ClaimAllQuests0, {"start t_3"}},
        {T::_InitialTutorial1, {Feature(FeatureType::LocationNotification), "start build-sawmill-tutorial"}},
        {T::_BuildSawmill, {"start board-open-tutorial"}},
        {T::BoardOpenTutorial, {"start t_upgrade_fireplace"}},
        {T::_ClaimAllQuests, {"start VN_T_2"}},
        {T::VN_T_2, {"start t_upgrade_sawmill"}},
        {T::_ClaimAllQuests1, {"start build-kitchen-tutorial"}},
        {T::_BuildKitchen, {"start build-hostel-2-tutorial"}},
        {T::_ClaimAllQuests2, {"start daily-task-tutorial"}},
        {T::_DailyTaskTutorialTEMP, {"start t_upgrade_kitchen"}},
        {T::_ClaimAllQuests3, {"start t_extra_energy"}},
        {T::_ExtraEnergy, {"start t_daily_task"}},
        {T::_DailyTasksDescription,
         {Feature(FeatureType::Orders_MainScreen), Feature(FeatureType::BuildingLevel_MainScreen),
          Feature(FeatureType::OfflineReward_1), "start t_last"}},
        {T::_FinishTutorial, {"start expedition-tutorial"}},
    };
    for (const Case& c : cases) {
        // Everything before the identifier is published and the location is still loading: the
        // publication alone moves the chain on.
        std::vector<std::string> before = PassedUpTo(c.published);
        // Takes the identifier itself off again, so that marking it is a new pass. For T::VN_T_1
        // just T::_InitialTutorial stays recorded.
        before.pop_back();
        ChainWorld world(before);
        world.passes->MarkTutorialPassed(c.published);
        // Compares every line, so a start or switch during construction would fail the case too.
        EXPECT_EQ(world.journal->lines, c.journal) << c.published;
    }
}

TEST(Location1TutorialsHandlerTest, TheNextLinkStartsWhenADelayedMarkIsReleasedNotWhenItIsMade) {
    ChainWorld world;
    world.Load();
    // The handle is held in a variable because disposing of it publishes the pass; until then the
    // chain must not move.
    const auto handle = world.passes->MarkTutorialPassedDelayed(T::_InitialTutorial);
    EXPECT_EQ(world.Starts(), Lines{"t_1"});
    handle->Dispose();
    EXPECT_EQ(world.Starts(), (Lines{"t_1", "VN_T_1"}));
}

TEST(Location1TutorialsHandlerTest, TheExpeditionStartsFromCollectedQuestsOnlyOnceTheLocationHasLoaded) {
    struct Case {
        int collected;
        bool expeditionPassed;
        int starts;
    };
    // Eleven collected quests are the threshold: 10 are too few, 25 are enough at once, and an
    // expedition already passed does not start at any number.
    const Case cases[] = {{11, false, 1}, {10, false, 0}, {25, false, 1}, {11, true, 0}};
    for (const Case& c : cases) {
        ChainWorld world(c.expeditionPassed ? std::vector<std::string>{T::ExpeditionTutorial}
                                            : std::vector<std::string>{},
                         false, c.collected);
        // Counts one key instead of comparing the list, because the load on a fresh install starts
        // t_1 too.
        const auto expeditions = [&] {
            const Lines starts = world.Starts();
            return static_cast<int>(std::count(starts.begin(), starts.end(), "expedition-tutorial"));
        };
        // Even with 11 or 25 quests collected, nothing may start before the load.
        EXPECT_EQ(expeditions(), 0) << c.collected;
        world.Load();
        EXPECT_EQ(expeditions(), c.starts) << c.collected;
        world.quests->Collect(1);
        // One more quest takes 10 to 11 and starts the expedition then. In the row with 11 it
        // makes 12, and the count stays at one, so crossing the threshold again in the same scene
        // adds no second start.
        EXPECT_EQ(expeditions(), c.starts + (c.collected == 10 && !c.expeditionPassed ? 1 : 0))
            << c.collected;
    }
}

TEST(Location1TutorialsHandlerTest, APublishedExpeditionSwitchesItsFeaturesOnNowAndAtEverySceneStart) {
    const Lines switched{Feature(FeatureType::Expedition_MainScreen), Feature(FeatureType::QuestHelper)};
    {
        // This world ends with its block, so the next one stands for a new scene and not for a
        // second chain beside it.
        ChainWorld world(PassedUpTo(T::_FinishTutorial));
        world.passes->MarkTutorialPassed(T::ExpeditionTutorial);
        // The journal holds nothing but the two switches, so neither was written before the pass
        // was published.
        EXPECT_EQ(world.journal->lines, switched);
    }
    // Here the pass is already recorded. The switches come from injection alone, without a load,
    // since the features have to be there in each new scene.
    ChainWorld next(PassedUpTo(T::ExpeditionTutorial));
    EXPECT_EQ(next.journal->lines, switched);
}

TEST(Location1TutorialsHandlerTest, TheDebugTriggerStartsALinkWhateverItsPassesUnlessItStartedAlready) {
    // The records include T::_InitialTutorial1, the pass of t_3, so the first trigger asks for a
    // tutorial already passed.
    ChainWorld world(PassedUpTo(T::_BuildSawmill));
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("t_3");
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("VN_T_3");
    // A key no link answers to is ignored and leaves no line in the journal.
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("no-such-key");
    EXPECT_EQ(world.Starts(), (Lines{"t_3", "VN_T_3"}));
    // A link that has started stops listening, so repeating its key adds nothing.
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("t_3");
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("VN_T_3");
    EXPECT_EQ(world.Starts(), (Lines{"t_3", "VN_T_3"}));
    // The first link started at the load: its trigger no longer listens either.
    ChainWorld fresh;
    fresh.Load();
    // The trigger is static and reaches the chains of both worlds alive here; just the journal of
    // fresh is checked.
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("t_1");
    EXPECT_EQ(fresh.Starts(), Lines{"t_1"});
}

TEST(Location1TutorialsHandlerTest, TheClaimTriggerStartsOneRunThatOfTheFirstClaimNotPassedYet) {
    // One trigger must start one of the five claim links, not all that share the key. Links not
    // yet passed go first, in chain order. With T::_ClaimAllQuests2 passed, the first trigger
    // takes T::_ClaimAllQuests3; none is then left, so the second goes back to
    // T::_ClaimAllQuests0. With everything passed, the order simply begins at the front.
    const struct {
        std::vector<std::string> passed;
        std::vector<std::string> runs; // the identifiers of two triggers in a row
    } cases[] = {
        {{}, {T::_ClaimAllQuests0, T::_ClaimAllQuests}},
        {PassedUpTo(T::_UpgradeFireplace), {T::_ClaimAllQuests, T::_ClaimAllQuests1}},
        {PassedUpTo(T::_ClaimAllQuests2), {T::_ClaimAllQuests3, T::_ClaimAllQuests0}},
        {PassedUpTo(T::ExpeditionTutorial), {T::_ClaimAllQuests0, T::_ClaimAllQuests}},
    };
    for (const auto& c : cases) {
        // Adds the number of passes to a failure message: 0, 8, 15 or 22 names the row.
        SCOPED_TRACE(c.passed.size());
        ChainWorld world(c.passed);
        std::vector<std::string> runs;
        for (int i = 0; i < 2; ++i) {
            EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("t_claim_all_quests");
            // Each trigger has to add exactly one start. Stopping here also keeps the next line
            // from reading a datum that was not written.
            ASSERT_EQ(world.Starts().size(), static_cast<size_t>(i + 1));
            runs.push_back(world.LastDatum()->CurrentTutorialKey);
        }
        EXPECT_EQ(runs, c.runs);
    }
}

TEST(Location1TutorialsHandlerTest, TheThirdMergeTutorialIsStartedWithItsOwnKeyAsItsRecordsName) {
    ChainWorld world;
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("VN_T_3");
    ASSERT_EQ(world.Starts(), Lines{"VN_T_3"});
    // The cast needs the exact type, so a datum holding a character pointer instead of a string
    // would give null.
    const auto* key = std::any_cast<std::string>(&world.journal->data.back());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(*key, "VN_T_3");
}

TEST(Location1TutorialsHandlerTest,
     ALinkWhoseConditionHoldsWhileItSubscribesStartsOnceAndKeepsNoSubscription) {
    ChainWorld world(PassedUpTo(T::_UpgradeKitchen));
    // The journal shows the same key for every claim link, so starts of the last one are told
    // apart by the identifier in their datum.
    const auto lastLinkStarts = [&] {
        int starts = 0;
        for (const std::any& datum : world.journal->data) {
            const auto* qwe = std::any_cast<ClaimAllQuests::Qwe>(&datum);
            if (qwe && qwe->CurrentTutorialKey == T::_ClaimAllQuests3) ++starts;
        }
        return starts;
    };
    world.Load();
    ASSERT_EQ(world.Starts(), Lines{"t_claim_all_quests"});
    // Listening again in a loaded location: the condition holds during StartListen itself.
    for (const auto& handler : world.chain->Handlers())
        handler->StartListen();
    // Listening again adds one start, not one per handler: the other links are either passed or
    // still wait for an earlier pass.
    EXPECT_EQ(world.Starts(), (Lines{"t_claim_all_quests", "t_claim_all_quests"}));
    EXPECT_EQ(lastLinkStarts(), 2);
    // Neither the trigger (which the earlier, passed claim links still hear) nor the load reach it.
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("t_claim_all_quests");
    world.saveHandler->WasLoaded().SetValueAndForceNotify(true);
    // A link that starts during its own subscription could store that subscription afterwards and
    // hear later events; a third start here would show that.
    EXPECT_EQ(lastLinkStarts(), 2);
}

TEST(Location1TutorialsHandlerTest, TheSceneGoingAwayStopsEveryLinkAndTheFeatureWatch) {
    // With T::_FinishTutorial passed, the expedition's pass is the one still outstanding, so the
    // feature watch has something left to react to.
    ChainWorld world(PassedUpTo(T::_FinishTutorial));
    eng::Destroy(&world.chain->gameObject());
    // Runs a frame after the request so that the destruction has taken effect before the events
    // below.
    world.scene.Frame();
    world.Load();
    // Load, pass and trigger each lead to a journal line in a living chain, so an empty journal
    // shows that all three subscriptions are gone.
    world.passes->MarkTutorialPassed(T::ExpeditionTutorial);
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("t_1");
    EXPECT_TRUE(world.journal->lines.empty());
}

TEST(Location1TutorialsHandlerTest, WithTheTutorialsOffNothingIsBoundOrStarted) {
    // Twenty collected quests are above the threshold of 11, so with the tutorials on the load
    // would start the expedition as well as the first link.
    ChainWorld world({}, true, 20);
    world.Load();
    EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext("t_1");
    EXPECT_TRUE(world.chain->Handlers().empty());
    EXPECT_TRUE(world.journal->lines.empty());
    // TryResolve answers null for a type without a binding, so the chain has left the container
    // without its context affector.
    EXPECT_EQ(world.container.TryResolve<ITutorialContextAffector>(), nullptr);
}
