// The quest models: their saved progress and reward flag, and how each kind follows the settlement.
#include <gtest/gtest.h>

#include "game/ecs/contexts/Contexts.h"
#include "tests/game/location/quests/QuestWorld.h"

using namespace game;
using game::test::Entry;
using game::test::QuestWorld;

namespace {

// A quest's rewards arrive as a JSON array in text form, with the amount as text too.
const std::string Wood = R"([{"Name":"gr_wood","Type":"resource","ViewGUID":"","TotalCount":"50"}])";

// Every id the quest published on OnCompleted.
struct Completions {
    explicit Completions(BaseQuestModel& quest)
        : subscription(quest.OnCompleted().Subscribe([this](const std::string& id) { ids.push_back(id); })) {}
    std::vector<std::string> ids;
    // Declared after ids, so it is created when the list exists and destroyed before it. The
    // callback holds this, so the object must stay where it was built.
    eng::rx::Subscription subscription;
};

} // namespace

TEST(QuestModelsTest, ProgressAndRewardFlagAreStoredUnderTheLocationAndQuestIds) {
    QuestWorld w({Entry("q1", "SendExpedition", "2", Wood)});
    auto quest = w.Quest("q1");
    ASSERT_NE(quest, nullptr);
    // The two ids are joined without a separator, and the reward key is the same text with a
    // prefix. Changing either form would orphan progress already saved.
    EXPECT_EQ(quest->ProgressSaveKey(), "location-1q1");
    EXPECT_EQ(quest->RewardSaveKey(), "Rewardlocation-1q1");
    quest->IncreaseProgress(1);
    EXPECT_EQ(w.storage->GetFloat("location-1q1"), 1);
    quest->CollectReward();
    EXPECT_EQ(w.storage->GetInt("Rewardlocation-1q1"), 1);
    ASSERT_EQ(quest->Rewards.size(), 1u);
    EXPECT_EQ(quest->Rewards[0].Name, "gr_wood");
    EXPECT_EQ(quest->Rewards[0].Type, RewardType::Resource);
    // Read back at configuration by a new provider over the same storage.
    QuestWorld again({Entry("q1", "SendExpedition", "2", Wood)}, w.storage);
    EXPECT_EQ(again.Quest("q1")->Progress.Value(), 1);
    EXPECT_TRUE(again.Quest("q1")->IsRewardCollected);
}

TEST(QuestModelsTest, AnIncreaseOfNothingNeitherWritesNorAnnouncesAgain) {
    QuestWorld w({Entry("q1", "SendExpedition", "1")});
    auto quest = w.Quest("q1");
    Completions done(*quest);
    // The target is 1, so this single step completes the quest and publishes its id.
    quest->IncreaseProgress(1);
    ASSERT_EQ(done.ids, std::vector<std::string>{"q1"});
    const size_t flushes = w.storage->FlushCount();
    // The quest is already complete: an increase that ran the usual path would save and announce
    // it a second time.
    quest->IncreaseProgress(0);
    EXPECT_EQ(done.ids.size(), 1u);
    EXPECT_EQ(w.storage->FlushCount(), flushes);
}

TEST(QuestModelsTest, ABuildQuestWaitsForItsBuildingAndCompletesWhenItIsBuilt) {
    QuestWorld w({Entry("b", "CreateBuilding", R"({"BuildingId": "saws"})")});
    auto quest = w.Quest("b");
    // The entry names only a building; the target of 1 stands for "built".
    EXPECT_EQ(quest->TargetProgress, 1);
    Completions done(*quest);
    quest->SubscribeToEvents();
    w.Seconds(2); // no building yet: polling
    // Present but at level 0: once polling finds it, the quest follows it without counting it as
    // built.
    BuildingEntity& saws = w.Building("saws", 0, false);
    w.Seconds(1);
    EXPECT_EQ(quest->Progress.Value(), 0);
    // No time passes after this, so progress comes from the level change itself and not from the
    // next poll.
    saws.Replace<UpgradeLevelComponent>(1);
    EXPECT_EQ(quest->Progress.Value(), 1);
    EXPECT_EQ(done.ids, std::vector<std::string>{"b"});
}

TEST(QuestModelsTest, AnUpgradeQuestFollowsTheLevelUpwardOnly) {
    QuestWorld w({Entry("u", "UpgradeBuilding", R"({"BuildingId": "saws", "TargetLevel": 3})"),
                  Entry("none", "UpgradeBuilding", R"({"BuildingId": "nowhere", "TargetLevel": 3})")});
    BuildingEntity& saws = w.Building("saws", 1, true);
    auto quest = w.Quest("u");
    Completions done(*quest);
    quest->SubscribeToEvents();
    EXPECT_EQ(quest->Progress.Value(), 1) << "the current level at once";
    saws.Replace<UpgradeLevelComponent>(2);
    // The drop from 2 to 1 must leave the progress at 2.
    saws.Replace<UpgradeLevelComponent>(1);
    EXPECT_EQ(quest->Progress.Value(), 2) << "a level that drops does not lower it";
    saws.Replace<UpgradeLevelComponent>(3);
    EXPECT_EQ(quest->Progress.Value(), 3);
    EXPECT_EQ(done.ids, std::vector<std::string>{"u"});
    w.Quest("none")->SubscribeToEvents(); // no building: nothing tracked, nothing breaks
    EXPECT_EQ(w.Quest("none")->Progress.Value(), 0);
}

TEST(QuestModelsTest, AResourceQuestCountsRisesOfTheTotalOnly) {
    QuestWorld w({Entry("r", "CreateResourcesCount", R"({"ResourceId": "gr_wood", "Count": 100})")});
    // Both buffers count toward one total, 50 at the moment of tracking. That is the starting
    // point, not progress.
    ResourcesBufferEntity& a = w.Buffer("gr_wood", 40);
    ResourcesBufferEntity& b = w.Buffer("gr_wood", 10);
    w.Buffer("gr_food", 500);
    auto quest = w.Quest("r");
    quest->SubscribeToEvents();
    struct Step {
        double a;
        float progress;
    };
    // The total runs 70, 40, 55: +20, then a fall that adds nothing, then +15 to reach 35. Each
    // rise is measured from the latest total, so refilling after spending counts again.
    for (const Step& s : {Step{60, 20}, Step{30, 20}, Step{45, 35}}) {
        a.Replace<ResourcesCountComponent>(s.a);
        EXPECT_FLOAT_EQ(quest->Progress.Value(), s.progress) << "buffer a at " << s.a;
    }
    // The other buffer rises by 10, taking 35 to 45.
    b.Replace<ResourcesCountComponent>(20.0);
    EXPECT_FLOAT_EQ(quest->Progress.Value(), 45);
}

TEST(QuestModelsTest, AColonistQuestCountsColonistsAndStopsWritingOnceSettled) {
    QuestWorld w({Entry("c", "Colonist", "3")});
    // Three beds would already meet the target of 3; they are here to show that beds do not count
    // as colonists.
    for (int i = 0; i < 3; ++i) {
        BedEntity& bed = *w.world.c.bed.CreateEntity();
        bed.Set<Visible>(true);
    }
    w.world.c.colonists.CreateEntity();
    w.world.c.colonists.CreateEntity();
    auto quest = w.Quest("c");
    quest->SubscribeToEvents();
    w.Seconds(1);
    EXPECT_EQ(quest->Progress.Value(), 2);
    // Taken after the progress has settled at 2, so later polls that find the same number must not
    // flush.
    const size_t flushes = w.storage->FlushCount();
    w.Seconds(3);
    EXPECT_EQ(w.storage->FlushCount(), flushes) << "3 beds against 2 colonists rewrite nothing";
    Completions done(*quest);
    w.world.c.colonists.CreateEntity();
    w.Seconds(1);
    EXPECT_EQ(quest->Progress.Value(), 3);
    EXPECT_EQ(done.ids, std::vector<std::string>{"c"});
}

TEST(QuestModelsTest, AnExpeditionQuestCountsStartsMadeWhileTracked) {
    QuestWorld w({Entry("e", "SendExpedition", "2")});
    auto quest = w.Quest("e");
    // No progress comes from it, so two more starts are needed to reach the target of 2.
    w.expedition->TryStartExpedition({}); // before tracking: not counted
    quest->SubscribeToEvents();
    w.expedition->TryStartExpedition({});
    EXPECT_EQ(quest->Progress.Value(), 1);
    w.expedition->TryStartExpedition({});
    EXPECT_TRUE(quest->IsCompleted());
}

TEST(QuestModelsTest, EntriesBecomeModelsByTheirTypeText) {
    QuestWorld w({Entry("a", "CreateBuilding", R"({"BuildingId": "x"})"), Entry("odd", "Build", "{}"),
                  Entry("a", "CreateBuilding", R"({"BuildingId": "x"})"),
                  Entry("none", "Colonist", "2", "")});
    const auto models = w.quests->LoadQuests(QuestWorld::LocationId);
    // Four entries: "odd" is dropped, and the repeated "a" stays in the list as a second pointer
    // to the same model.
    ASSERT_EQ(models.size(), 3u) << "the unknown type is skipped";
    EXPECT_EQ(models[0], models[1]) << "one model per id";
    EXPECT_TRUE(models[2]->Rewards.empty());
    // An unknown location gives an empty list and an unknown quest a null pointer, so callers must
    // check the latter.
    EXPECT_TRUE(w.quests->LoadQuests("location-9").empty());
    EXPECT_EQ(w.quests->LoadQuest(QuestWorld::LocationId, "missing"), nullptr);
}
