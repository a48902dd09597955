/*
 * Follows rewards through the queue in a world given no popups, so they pass straight on to the
 * balances and analytics. A give message is handled at once behind a one-second input lock, while
 * a queued entry waits for the load and then runs in turn. An entry stays saved while it is being
 * handled, which is what lets a later start repeat one that was interrupted. Worlds built on the
 * same storage object play the part of successive starts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/RewardBusData.h"
#include "game/gui/input/TouchLocker.h"
#include "tests/game/ui/indicators/rewards/RewardWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;

using Processing = test::QueueWorld;

TEST(RewardProcessingTest, AGiveMessageLocksInputForASecondThenGivesAndReports) {
    Processing w;
    const float gems = w.gems->Gems().Value();
    w.buses->GetWritable(RewardBusData::BusKey)
        .Send(RewardBusData::GiveKey,
              std::make_shared<RewardBusData>(RewardElementDTO{"gems", "", "5"}, "task"));
    // The lock is taken inside Send, before a single frame has run.
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 1);
    // Saved in the queue (and flushed) while it is being given: a game killed now gives it at the
    // next start.
    ASSERT_EQ(w.queue->ElementsQueue().size(), 1u);
    w.storage->SimulateCrash();
    EXPECT_NE(w.storage->GetString(NotifiedElementsQueue::Key).find(R"("source":"task")"), std::string::npos)
        << w.storage->GetString(NotifiedElementsQueue::Key);
    w.scene.Frames(30); // half a second
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 1);
    EXPECT_FLOAT_EQ(w.gems->Gems().Value(), gems);
    // Together with the 30 frames above this makes 61, one frame past the full second.
    w.scene.Frames(31);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_FLOAT_EQ(w.gems->Gems().Value(), gems + 5);
    ASSERT_EQ(w.analytics->sent.size(), 1u);
    const auto& sent = w.analytics->sent[0];
    EXPECT_EQ(sent.name, "reward");
    EXPECT_EQ(std::get<std::string>(*sent.params->Find("location")), "location-1");
    EXPECT_EQ(std::get<std::string>(*sent.params->Find("reward_origin")), "task");
    EXPECT_EQ(std::get<std::string>(*sent.params->Find("reward_type")), "gems");
    // Reading it as a float also checks the stored type: std::get throws if another alternative is
    // held.
    EXPECT_EQ(std::get<float>(*sent.params->Find("reward_amount")), 5);
    // Given, the entry leaves the saved queue.
    EXPECT_TRUE(w.queue->ElementsQueue().empty());
    EXPECT_EQ(w.storage->GetString(NotifiedElementsQueue::Key), "[]");
}

TEST(RewardProcessingTest, QueuedEntriesWaitForTheLoadAndAreShownOneAtATime) {
    Processing w;
    w.AddBuffer("wood", "gr_wood", 0);
    // With "whole" set, amounts are rounded down one by one: 2.7 gives 2, and 0.4 gives 0 and is
    // dropped. Summing first would give 3.
    const auto first =
        w.PutReward({{"gr_wood", "2.7", R"({"whole":true})"}, {"gr_wood", "0.4", R"({"whole":true})"}});
    const auto second = w.PutReward({{"gr_wood", "10", ""}});
    w.scene.Frames(10);
    EXPECT_EQ(w.queue->ElementsQueue().size(), 2u);
    EXPECT_DOUBLE_EQ(w.Count("wood"), 0);

    w.saveHandler->WasLoaded().SetValue(true);
    w.scene.Frame(); // the check takes the first entry
    EXPECT_TRUE(w.handler->IsAnyProcessing());
    w.scene.Frame(); // its handler runs a frame later, with no delay and no input lock
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_DOUBLE_EQ(w.Count("wood"), 2);
    ASSERT_EQ(w.queue->ElementsQueue().size(), 1u);
    EXPECT_EQ(w.queue->ElementsQueue().front(), second);
    // One frame to take the second entry and one to run it: 2+10 makes 12.
    w.scene.Frames(2);
    EXPECT_DOUBLE_EQ(w.Count("wood"), 12);
    EXPECT_TRUE(w.queue->ElementsQueue().empty());
    // Only two reports for three rewards, because the 0.4 was dropped before reporting.
    EXPECT_EQ(w.ReportedAmounts(), (std::vector<float>{2, 10}));
    EXPECT_EQ(w.storage->GetString(NotifiedElementsQueue::Key), "[]");
}

TEST(RewardProcessingTest, RewardsAreFilteredByPayloadAndAmount) {
    Processing w;
    w.AddBuffer("wood", "gr_wood", 0);
    w.saveHandler->WasLoaded().SetValue(true);
    const float gems = w.gems->Gems().Value();
    w.PutReward({{"gr_wood", "0", R"({"view":"wood_icon"})"}, // zero with a payload: dropped
                 {"gr_wood", "4", "{not json"},               // dropped
                 {"gr_wood", "0", ""},                        // shown and reported, gives nothing
                 {"gr_unknown", "3", ""},                     // no give handler: reported with 0
                 {"gems", "-1", ""},                          // reported, not given
                 {"gr_wood", "1.5", R"({"view":"wood_icon"})"}});
    w.scene.Frames(3);
    // Four of the six are reported, in entry order. A zero survives only with an empty payload,
    // and 1.5 keeps its fraction because its payload does not ask for whole amounts.
    EXPECT_EQ(w.ReportedAmounts(), (std::vector<float>{0, 0, -1, 1.5f}));
    EXPECT_DOUBLE_EQ(w.Count("wood"), 1.5);
    EXPECT_FLOAT_EQ(w.gems->Gems().Value(), gems);

    // Nothing left after the filter: no report at all, and the entry is gone.
    w.analytics->sent.clear();
    w.PutReward({{"gr_wood", "0.4", R"({"whole":true})"}});
    w.scene.Frames(3);
    EXPECT_TRUE(w.analytics->sent.empty());
    EXPECT_TRUE(w.queue->ElementsQueue().empty());
}

TEST(RewardProcessingTest, NoticesThatCannotBeShownYetStaySavedAndDoNotHoldTheQueue) {
    // Created outside both worlds, so what the first one saves is what the second one loads.
    auto storage = std::make_shared<eng::MemoryStorage>();
    {
        Processing w("location-1", storage);
        w.saveHandler->WasLoaded().SetValue(true);
        auto star = std::make_shared<ShowStarAddQueueItem>();
        star->starIngfo.count = 1;
        w.Put(star);
        auto next = std::make_shared<GoNextLocationQueueItem>();
        next->nextLocation = "location-2";
        w.Put(next);
        w.Put(nullptr); // an unset item: removed without showing anything
        w.PutReward({{"gems", "1", ""}});
        w.scene.Frames(12);
        EXPECT_EQ(w.ReportedAmounts(), (std::vector<float>{1}));
        // The star and the move are kept, while the unset item and the given gems are gone.
        // Entries set aside do not count as processing.
        ASSERT_EQ(w.queue->ElementsQueue().size(), 2u);
        EXPECT_FALSE(w.handler->IsAnyProcessing());
    }
    // The next start sees them again; outside the first location the move is dropped.
    storage->SimulateCrash();
    Processing w("location-2", storage);
    EXPECT_EQ(w.queue->ElementsQueue().size(), 2u);
    w.saveHandler->WasLoaded().SetValue(true);
    w.scene.Frames(6);
    ASSERT_EQ(w.queue->ElementsQueue().size(), 1u);
    EXPECT_NE(dynamic_cast<const ShowStarAddQueueItem*>(w.queue->ElementsQueue().front()->data.get()),
              nullptr);
}

TEST(RewardProcessingTest, AnEntryBeingShownWhenTheLocationGoesStaysForTheNextStart) {
    auto storage = std::make_shared<eng::MemoryStorage>();
    // The lambda destroys the first world before the second is built on the same storage, and
    // hands out the starting balance for the final comparison.
    const float gems = [&] {
        Processing w("location-1", storage);
        const float before = w.gems->Gems().Value();
        w.saveHandler->WasLoaded().SetValue(true);
        auto item = std::make_shared<NotifiedRewardElementQueueItem>();
        item->rewards = {{"gems", "3", ""}};
        // Five seconds are 300 frames, so the 30 frames below stop well inside the delay, and the
        // 400 after the disposal would have been enough to finish it.
        item->delay = 5;
        w.Put(item);
        w.scene.Frames(30);
        EXPECT_EQ(TouchLocker::LockersCount().Value(), 1);
        // Disposing must release the input lock at once, since no later frame of this handler will
        // do it, and must leave the entry unhandled in the queue.
        w.handler->Dispose(); // the location's services are torn down mid-way
        EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
        w.scene.Frames(400);
        EXPECT_FLOAT_EQ(w.gems->Gems().Value(), before);
        EXPECT_EQ(w.queue->ElementsQueue().size(), 1u);
        return before;
    }();
    Processing w("location-1", storage);
    w.saveHandler->WasLoaded().SetValue(true);
    // Long enough for the full five seconds, so the test does not depend on any of the delay
    // having been used up before.
    w.scene.Frames(400);
    EXPECT_FLOAT_EQ(w.gems->Gems().Value(), gems + 3);
    EXPECT_TRUE(w.queue->ElementsQueue().empty());
}
