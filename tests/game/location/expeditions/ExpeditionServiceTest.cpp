// The location's expedition: start, progress on the real clock, recall, completion, claim, and
// what survives a restart.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/ecs/contexts/Contexts.h"
#include "tests/game/location/expeditions/ExpeditionWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;
using game::test::ExpeditionWorld;

namespace {

const std::vector<ReadyRewardInfo> TwoRewards = {ReadyRewardInfo("gr_wood", 20, ""),
                                                 ReadyRewardInfo("gr_food", 5, "")};

ExpeditionSceneConfig OneRandomColonist() {
    ExpeditionSceneConfig scene;
    scene.randomWorkersCount = 1;
    return scene;
}

ExpeditionLocationConfig WithScene(ExpeditionSceneConfig scene) {
    ExpeditionLocationConfig config;
    config.scene = std::move(scene);
    return config;
}

// Reads the device storage and not the service, so it shows what a restart would find. The ordered
// JSON type keeps the members in the order they were written, which the member order test depends
// on.
nlohmann::ordered_json Stored(const ExpeditionWorld& w) {
    return nlohmann::ordered_json::parse(w.StoredModel());
}

} // namespace

TEST(ExpeditionServiceTest, RecallAtFourOfTenMinutesPaysFourTenthsAndReturnsToIdle) {
    ExpeditionWorld w;
    w.service->SetDuration(10);
    ASSERT_TRUE(w.service->TryStartExpedition(TwoRewards));
    EXPECT_TRUE(w.service->HasActualExpedition().Value());
    // Minutes moves the clock without running a frame, so the service has not ticked yet. The
    // clock stands at 239 seconds, and the next second brings the frame that sees 240 of 600, a
    // factor of 0.4.
    w.Minutes(4 - 1.0 / 60);
    w.Seconds(1); // the tick at four minutes
    EXPECT_FLOAT_EQ(w.service->ExpeditionFactor().Value(), 0.4f);
    // A recall moves the expedition from running to finished and marks it as recalled. The
    // progress is frozen in ReadyFactor, which later scales the reward.
    ASSERT_TRUE(w.service->TryExceptExpedition());
    EXPECT_FALSE(w.service->HasActualExpedition().Value());
    EXPECT_TRUE(w.service->HasExpedition().Value());
    EXPECT_TRUE(w.service->SavedModel().IsExcepted);
    EXPECT_FLOAT_EQ(w.service->SavedModel().ReadyFactor, 0.4f);
    EXPECT_FLOAT_EQ(w.service->ExpeditionFactor().Value(), 0.4f);
    // The recall is saved at once with its frozen progress.
    EXPECT_EQ(Stored(w)["IsExcepted"], true);
    EXPECT_FLOAT_EQ(Stored(w)["ReadyFactor"].get<float>(), 0.4f);

    // The claim puts one notice with both rewards in the queue, each count multiplied by the
    // frozen factor: 20 becomes 8 and 5 becomes 2. The counts are text in the notice, though they
    // are numbers in the saved model.
    w.service->ClaimExpedition();
    ASSERT_EQ(w.queue->entries.size(), 1u);
    const NotifiedRewardElementQueueItem* item = w.queue->Reward(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->source, "expedition");
    ASSERT_EQ(item->rewards.size(), 2u);
    EXPECT_EQ(item->rewards[0].element, "gr_wood");
    EXPECT_EQ(item->rewards[0].count, "8");
    EXPECT_EQ(item->rewards[1].count, "2");
    EXPECT_FALSE(w.service->HasActualExpedition().Value());
    EXPECT_FALSE(w.service->HasExpedition().Value());
    // After the claim the model is back to idle, with no trace of the recall that the next
    // expedition could inherit.
    EXPECT_EQ(w.service->ExpeditionFactor().Value(), 0);
    EXPECT_FALSE(w.service->SavedModel().IsExcepted);
    EXPECT_EQ(w.service->SavedModel().ReadyFactor, 0);
    // A second claim gives nothing.
    w.service->ClaimExpedition();
    EXPECT_EQ(w.queue->entries.size(), 1u);
}

TEST(ExpeditionServiceTest, ASecondStartIsRefusedWhileRunningOrFinishedAndChangesNothing) {
    ExpeditionWorld w;
    w.service->SetDuration(10);
    ASSERT_TRUE(w.service->TryStartExpedition(TwoRewards));
    const eng::DateTime start = w.service->ExpeditionStart().Value();
    // The whole stored text is kept, so the later comparison catches a change to any member.
    const std::string saved = w.StoredModel();
    w.Minutes(2);
    // The refused start carries a different reward, 99 against 20, so if it were taken over the
    // stored text would differ.
    EXPECT_FALSE(w.service->TryStartExpedition({ReadyRewardInfo("gr_wood", 99, "")})) << "running";
    // A new duration set while running does not change the running expedition.
    w.service->SetDuration(60);
    // The duration has two values here: the one shown for the next start, now 60, and the one
    // saved with the running expedition, still 10. Progress must go by the saved one, or a change
    // in the popup would stretch an expedition already under way.
    EXPECT_EQ(w.service->ExpeditionMinutesDuration().Value(), 60);
    EXPECT_EQ(w.service->SavedModel().Duration, 10);
    EXPECT_EQ(w.StoredModel(), saved);
    EXPECT_EQ(w.service->ExpeditionStart().Value(), start);

    // The recall leaves a finished expedition with an unclaimed reward. A start at this point
    // would overwrite that reward, so it is refused until the claim.
    ASSERT_TRUE(w.service->TryExceptExpedition());
    const std::string finished = w.StoredModel();
    EXPECT_FALSE(w.service->TryStartExpedition(TwoRewards)) << "finished";
    EXPECT_FALSE(w.service->TryExceptExpedition()) << "only a running expedition is recalled";
    EXPECT_EQ(w.StoredModel(), finished);
    EXPECT_EQ(w.service->ExpeditionStart().Value(), start);
}

TEST(ExpeditionServiceTest, CompletionComesOnTheTickAfterTheDurationAndReleasesTheRoster) {
    ExpeditionWorld w(std::make_shared<eng::MemoryStorage>(), WithScene(OneRandomColonist()));
    w.Colonist("anna");
    // The start draws from the last census, so without this frame the roster would be empty.
    w.Seconds(1); // the first census
    EXPECT_EQ(w.service->ExpeditorsMaxCount().Value(), 1);
    w.service->SetDuration(1);
    ASSERT_TRUE(w.service->TryStartExpedition(TwoRewards));
    EXPECT_EQ(w.Roster(), std::vector<std::string>{"anna"});
    // After 59 of 60 seconds the expedition still runs. The next frame sees the full 60 seconds
    // and finishes it, so reaching the duration exactly is enough.
    w.Seconds(59);
    EXPECT_TRUE(w.service->HasActualExpedition().Value());
    w.Seconds(1);
    EXPECT_TRUE(w.service->HasExpedition().Value());
    EXPECT_FALSE(w.service->SavedModel().IsExcepted);
    EXPECT_EQ(w.service->SavedModel().ReadyFactor, 1);
    // The colonists are free as soon as the expedition finishes; they do not wait for the claim.
    EXPECT_TRUE(w.Roster().empty());
    w.service->ClaimExpedition();
    // A completed expedition has a factor of 1, so the full count of 20 is paid.
    EXPECT_EQ(w.queue->Reward(0)->rewards[0].count, "20");
    // The claim leaves the emptied roster alone.
    EXPECT_EQ(w.StoredRoster(), "[]");
}

TEST(ExpeditionServiceTest, ARestartPastTheDurationIsCompleteAtOnceAndFinishedWithinASecond) {
    // Both worlds share this storage, which is all that passes from the first to the second apart
    // from the time.
    auto device = std::make_shared<eng::MemoryStorage>();
    eng::DateTime later;
    {
        // The end of this scope disposes the first world's service and roster. Disposing must
        // leave the stored roster as it is, because the second world expects to load anna from it.
        ExpeditionWorld w(device, WithScene(OneRandomColonist()));
        w.Colonist("anna");
        w.Seconds(1);
        w.service->SetDuration(30);
        ASSERT_TRUE(w.service->TryStartExpedition(TwoRewards));
        EXPECT_EQ(w.StoredRoster(), R"(["anna"])");
        // Computed inside the scope because the clock belongs to the first world. 45 minutes lies
        // well past the duration of 30.
        later = w.clock().UtcNow() + eng::TimeSpan::FromMinutes(45);
    }
    // No colonist is created in this world, so the name on the roster can only come from the
    // storage.
    ExpeditionWorld w(device, WithScene(OneRandomColonist()), later);
    EXPECT_EQ(w.Roster(), std::vector<std::string>{"anna"}) << "the roster is loaded";
    EXPECT_TRUE(w.service->HasActualExpedition().Value());
    // The elapsed share would be 45 / 30 = 1.5, and it is held at 1. It is correct straight after
    // loading, while the expedition still counts as running because no frame has finished it.
    EXPECT_EQ(w.service->ExpeditionFactor().Value(), 1);
    EXPECT_EQ(w.service->ExpeditionMinutesDuration().Value(), 30);
    w.Seconds(1);
    EXPECT_TRUE(w.service->HasExpedition().Value());
    EXPECT_TRUE(w.Roster().empty());
    EXPECT_EQ(w.StoredRoster(), "[]");
    // The rewards were given to the first world only, so the 5 paid here was read back from the
    // saved model.
    w.service->ClaimExpedition();
    EXPECT_EQ(w.queue->Reward(0)->rewards[1].count, "5");
}

TEST(ExpeditionServiceTest, SavedModelHasItsMembersInOrderAndANewLocationLoadsDurationZero) {
    ExpeditionWorld w;
    // Loading writes nothing; a never-started location has duration 0 until the popup sets one.
    EXPECT_FALSE(w.storage->HasKey(std::string(ExpeditionService::KeyPrefix) + ExpeditionWorld::LocationId));
    EXPECT_EQ(w.service->ExpeditionMinutesDuration().Value(), 0);
    // The minimum date stands for an expedition that has never started.
    EXPECT_EQ(w.service->ExpeditionStart().Value(), eng::DateTime::MinValue());
    w.service->SetDuration(10);
    ASSERT_TRUE(w.service->TryStartExpedition({ReadyRewardInfo("gr_wood", 20, "")}));
    const auto stored = Stored(w);
    std::vector<std::string> members;
    for (const auto& [name, value] : stored.items())
        members.push_back(name);
    EXPECT_EQ(members,
              (std::vector<std::string>{"HasActualExpedition", "HasExpedition", "IsExcepted", "Duration",
                                        "ReadyFactor", "LastExpeditionStart", "PossibleReward"}));
    // No time has passed since the world was made, so the start is the default clock time, written
    // in UTC with a closing Z.
    EXPECT_EQ(stored["LastExpeditionStart"], "2024-01-01T12:00:00Z");
    EXPECT_EQ(stored["PossibleReward"],
              nlohmann::ordered_json::parse(R"([{"element":"gr_wood","count":20,"payload":""}])"));
}

TEST(ExpeditionServiceTest, ADurationOfZeroNeverCompletesAndARecallThenPaysNothing) {
    ExpeditionWorld w;
    // Dividing the elapsed time by this duration would have no useful result. The factor is
    // expected to stay 0 instead, so the expedition runs until it is recalled.
    w.service->SetDuration(0);
    ASSERT_TRUE(w.service->TryStartExpedition(TwoRewards));
    // The jump of ten hours runs no frame, so two seconds follow to give the service the ticks in
    // which it could have completed.
    w.Minutes(600);
    w.Seconds(2);
    EXPECT_TRUE(w.service->HasActualExpedition().Value());
    EXPECT_EQ(w.service->ExpeditionFactor().Value(), 0);
    ASSERT_TRUE(w.service->TryExceptExpedition());
    w.service->ClaimExpedition();
    EXPECT_EQ(w.queue->Reward(0)->rewards[0].count, "0") << "a reward scaled to 0 is still listed";
}

TEST(ExpeditionServiceTest, AStoredModelThatCannotBeReadStartsIdleAndIsKeptAside) {
    auto device = std::make_shared<eng::MemoryStorage>();
    const std::string key = std::string(ExpeditionService::KeyPrefix) + ExpeditionWorld::LocationId;
    // The two stored values fail in different ways: the model is not JSON at all, while the roster
    // is valid JSON but an object where a list is expected. Each is reported once, which makes the
    // two errors counted below.
    device->SetString(key, "{not json");
    device->SetString(std::string(AssignColonistsOnExpeditionHandler::KeyPrefix) +
                          ExpeditionWorld::LocationId,
                      R"({"a": 1})");
    // The capture has to exist before the world, because loading happens in the world's
    // constructor.
    eng::test::LogCapture log;
    ExpeditionWorld w(device);
    EXPECT_FALSE(w.service->HasActualExpedition().Value());
    EXPECT_FALSE(w.service->HasExpedition().Value());
    EXPECT_TRUE(w.Roster().empty());
    EXPECT_EQ(log.Errors(), 2u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, key));
    // The unreadable text is copied under a second key, since the next start writes over the first
    // one.
    EXPECT_EQ(device->GetString(key + ".corrupt"), "{not json");
    // The next start writes a whole model again.
    w.service->SetDuration(5);
    ASSERT_TRUE(w.service->TryStartExpedition(TwoRewards));
    EXPECT_EQ(Stored(w)["Duration"], 5);
}
