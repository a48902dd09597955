// The quest service: the shown quests, one per frame after the load, collection of rewards, and the
// follow actions of shown quests.
#include <gtest/gtest.h>

#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/meta/quests/QuestVisualProgressService.h"
#include "tests/game/location/quests/QuestWorld.h"

using namespace game;
using game::test::Entry;
using game::test::QuestWorld;

namespace {

// Only the first reward has the type "resource". The second, with an empty type, shows what a
// collection leaves out of the queue.
const std::string Mixed = R"([{"Name":"gr_wood","Type":"resource","ViewGUID":"","TotalCount":"50"},
                              {"Name":"gems","Type":"","ViewGUID":"","TotalCount":"5"}])";

std::vector<QuestSerializableModel> FiveQuests() {
    std::vector<QuestSerializableModel> entries;
    // All five need one expedition, and only q2 carries rewards; the others have an empty reward
    // text.
    for (int i = 1; i <= 5; ++i)
        entries.push_back(Entry("q" + std::to_string(i), "SendExpedition", "1", i == 2 ? Mixed : ""));
    return entries;
}

using Ids = std::vector<std::string>;

// The UI commands sent while it lives, as "command key".
struct Commands {
    explicit Commands(std::vector<std::string> keys) {
        for (const std::string& key : keys) {
            // Adds the entry that the handler below extends. It has to hear a command first,
            // because sent.back() needs an element: "open-build-popup" then becomes
            // "open-build-popup kitchen".
            UiInputBus::On(key)
                .Subscribe([this, key](const eng::rx::Unit&) { sent.push_back(key); })
                .AddTo(subscriptions);
            UiInputBus::OnMain<std::string>(key)
                .Subscribe([this, key](const std::string& value) { sent.back() += " " + value; })
                .AddTo(subscriptions);
        }
    }
    std::vector<std::string> sent;
    // Holds both subscriptions of every key; their callbacks write to sent through this, so the
    // object must not be moved.
    eng::rx::CompositeDisposable subscriptions;
};

} // namespace

TEST(QuestServiceTest, ShownQuestsFillOnePerFrameAfterTheLoadAndACollectionMakesRoom) {
    QuestWorld w(FiveQuests());
    QuestService& quests = w.Service();
    w.Frames(3);
    EXPECT_TRUE(w.Shown().empty()) << "nothing before the load";
    // The first quest appears during the load itself, the following ones one per frame.
    w.Load();
    EXPECT_EQ(w.Shown(), Ids{"q1"});
    w.Frames(1);
    EXPECT_EQ(w.Shown(), (Ids{"q1", "q2"}));
    w.Frames(1);
    EXPECT_EQ(w.Shown(), (Ids{"q1", "q2", "q3"}));
    // q4 and q5 still wait, but three is the limit until a place comes free.
    w.Frames(3);
    EXPECT_EQ(w.Shown().size(), 3u);

    quests.CollectReward("q2");
    // The collected quest leaves at once. Its place is filled on the next frame, and q4 joins at
    // the end rather than where q2 stood.
    EXPECT_EQ(w.Shown(), (Ids{"q1", "q3"}));
    ASSERT_EQ(w.queue->entries.size(), 1u);
    const NotifiedRewardElementQueueItem* item = w.queue->Reward(0);
    EXPECT_EQ(item->source, "quests");
    // Two rewards were configured; gems is not queued.
    ASSERT_EQ(item->rewards.size(), 1u) << "resource rewards only";
    EXPECT_EQ(item->rewards[0].element, "gr_wood");
    EXPECT_EQ(item->rewards[0].count, "50");
    const auto sent = w.world.analytics->Named("quest_complete");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].params, (eng::sdk::ValueMap{{"quest", std::string("q2")}}));
    EXPECT_EQ(quests.CompletedQuests().Count(), 1);
    w.Frames(1);
    EXPECT_EQ(w.Shown(), (Ids{"q1", "q3", "q4"}));

    // An id that is not open gives nothing; a quest without resource rewards queues nothing but
    // is reported.
    quests.CollectReward("q2");
    quests.CollectReward("nope");
    quests.CollectReward("q1");
    EXPECT_EQ(w.queue->entries.size(), 1u);
    // One report each for q2 and q1; the two refused calls add none.
    EXPECT_EQ(w.world.analytics->Named("quest_complete").size(), 2u);
}

TEST(QuestServiceTest, TheCountShrinksAndGrowsTheShownListOneQuestPerFrame) {
    QuestWorld w(FiveQuests());
    QuestService& quests = w.Service();
    w.Load();
    w.Frames(3);
    quests.CollectReward("q2");
    w.Frames(2);
    ASSERT_EQ(w.Shown(), (Ids{"q1", "q3", "q4"}));
    // Lowering the count removes one quest from the end at once and the next on the following
    // frame, so the list is briefly longer than the count.
    quests.QuestsCount().SetValue(1);
    EXPECT_EQ(w.Shown(), (Ids{"q1", "q3"}));
    w.Frames(1);
    EXPECT_EQ(w.Shown(), Ids{"q1"});
    // Two places take two frames. q3 and q4 were hidden but never collected, so they return in
    // their old order, ahead of q5.
    quests.QuestsCount().SetValue(3);
    w.Frames(2);
    EXPECT_EQ(w.Shown(), (Ids{"q1", "q3", "q4"}));
}

TEST(QuestServiceTest, ACollectedQuestStaysCollectedWhateverItsProgress) {
    auto device = std::make_shared<eng::MemoryStorage>();
    // No progress is stored for q1, so the flag alone must mark it as collected.
    device->SetInt("Rewardlocation-1q1", 1); // collected, its count since fallen below the target
    device->SetFloat("location-1q2", 1);     // completed, not collected
    // Built after the keys are set, because the quests read their saved state when they are
    // configured.
    QuestWorld w(FiveQuests(), device);
    QuestService& quests = w.Service();
    // Known before the load: the saved flag is enough to list q1 as completed.
    ASSERT_EQ(quests.CompletedQuests().Count(), 1);
    EXPECT_EQ(quests.CompletedQuests()[0]->Id, "q1");
    std::vector<std::string> completed;
    auto watch = quests.QuestCompleted().Subscribe([&](const std::string& id) { completed.push_back(id); });
    w.Load();
    w.Frames(3);
    // q1 is passed over, while q2 is shown although its target is reached, since its reward is
    // still to be collected.
    EXPECT_EQ(w.Shown(), (Ids{"q2", "q3", "q4"}));
    quests.CollectReward("q1");
    EXPECT_TRUE(w.queue->entries.empty()) << "never paid twice";
    EXPECT_EQ(quests.CompletedQuests().Count(), 1);
    // A completed quest is shown but not tracked; a tracked one reports its completion once.
    w.expedition->TryStartExpedition({});
    EXPECT_EQ(completed, (Ids{"q3", "q4"}));
    EXPECT_EQ(w.Quest("q2")->Progress.Value(), 1);
}

TEST(QuestServiceTest, FollowingAShownQuestSendsItsCommand) {
    QuestWorld w({Entry("build", "CreateBuilding", R"({"BuildingId": "kitchen"})"),
                  Entry("up", "UpgradeBuilding", R"({"BuildingId": "saws", "TargetLevel": 3})"),
                  Entry("exp", "SendExpedition", "1"),
                  Entry("wood", "CreateResourcesCount", R"({"ResourceId": "gr_wood", "Count": 10})"),
                  Entry("people", "Colonist", "5"), Entry("hidden", "SendExpedition", "1")});
    BuildingEntity& kitchen = w.Building("kitchen", 0, false);
    w.Building("saws", 1, true);
    ResourceManufacturerEntity& sawmill = *w.world.c.resourceManufacturer.CreateEntity();
    auto out = std::make_shared<std::vector<ResourceOutInfo>>(1);
    (*out)[0].ResourceKey = "gr_wood";
    sawmill.Add<ManufactureResourcesInfoComponent>(std::make_shared<std::vector<ResourceInInfo>>(), out,
                                                   10.0f);
    // Ties the producer of gr_wood to a building. Following the resource quest goes from the
    // resource to its manufacturer and on to "saws".
    sawmill.Add<BuildReferenceComponent>("saws");
    sawmill.Set<Visible>(true);
    // Fully upgraded, so it offers nothing more to the colonist quest. The search has to go past
    // it to the second hostel.
    BuildingEntity& full = w.Building("hostel-full", 2, true);
    full.Set<HostelComponent>(true);
    full.Set<FullUpgradedComponent>(true);
    w.Building("hostel", 1, true).Set<HostelComponent>(true);

    QuestService& quests = w.Service();
    // Raised to five so that each kind of quest is shown; the sixth, "hidden", stays out.
    quests.QuestsCount().SetValue(5);
    w.Load();
    w.Frames(6);
    ASSERT_EQ(w.Shown().size(), 5u);
    Commands commands({"open-build-popup", "open-building-force", "open-expedition-popup"});
    std::vector<std::string> gone;
    auto watch = w.follow->OnGone().Subscribe([&](const std::string& id) { gone.push_back(id); });
    for (const char* id : {"build", "up", "exp", "wood", "people"})
        EXPECT_TRUE(w.follow->TryGo(id)) << id;
    // The order follows the calls above. "wood" ends at the same building as "up", and "exp"
    // carries no value because it names no building.
    EXPECT_EQ(commands.sent, (std::vector<std::string>{"open-build-popup kitchen", "open-building-force saws",
                                                       "open-expedition-popup", "open-building-force saws",
                                                       "open-building-force hostel"}));
    EXPECT_EQ(w.camera->calls, std::vector<std::string>{"world"});
    EXPECT_EQ(gone, (Ids{"build", "up", "exp", "wood", "people"}));
    // The result kept for a quest tells the kind of action taken, here the expedition one.
    EXPECT_NE(dynamic_cast<const GoExpedition*>(w.follow->GetResult("exp").get()), nullptr);

    // No target: refused, nothing sent.
    kitchen.Set<Visible>(true);
    commands.sent.clear();
    EXPECT_FALSE(w.follow->TryGo("build"));
    EXPECT_FALSE(w.follow->TryGo("hidden")) << "not shown";
    EXPECT_TRUE(commands.sent.empty());
}

TEST(QuestServiceTest, TheShownRowProgressIsRememberedWithoutAFlush) {
    auto device = std::make_shared<eng::MemoryStorage>();
    auto data = std::make_shared<DataManager>(device);
    QuestVisualProgressService visual(data);
    // A key that was never saved reads as 0, not as an error.
    EXPECT_EQ(visual.GetProgress("location-1q1"), 0);
    const size_t flushes = device->FlushCount();
    // All rows share one JSON object under a single key. The value is readable from the storage at
    // once, though no flush was made.
    visual.SaveProgress("location-1q1", 0.5f);
    EXPECT_EQ(device->FlushCount(), flushes);
    EXPECT_EQ(device->GetString("VisualProgress"), R"({"location-1q1":0.5})");
    // A second service over the same data reads the stored text back. 0.5 has an exact binary
    // form, so plain equality works.
    EXPECT_EQ(QuestVisualProgressService(data).GetProgress("location-1q1"), 0.5f);
}
