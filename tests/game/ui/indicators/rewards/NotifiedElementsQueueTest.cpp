/*
 * Pins down how the notified-elements queue persists itself: the exact JSON under its key, removal
 * by object identity, and recovery from text it cannot fully read. The tests build a queue over a
 * DataManager on in-memory storage, change it, and then check either the raw string or a second
 * queue built on the same data.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/MemoryStorage.h"
#include "game/foundation/data/DataManager.h"
#include "game/ui/indicators/rewards/NotifiedElementsQueue.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

constexpr const char* Key = NotifiedElementsQueue::Key;

// The second reward is the demanding one: its count is an expression that must stay text, and its
// payload has quotes that must be escaped inside the saved JSON. The multiplier 1.5 is exact in
// binary, so it can be compared with plain equality after the round trip.
std::shared_ptr<QueueElementWrapper> Reward(std::string source) {
    auto item = std::make_shared<NotifiedRewardElementQueueItem>();
    item->source = std::move(source);
    item->rewards = {{"gems", "5", ""}, {"gr_wood", "@{resource_rate}*2", R"({"whole":true})"}};
    item->multiplier = 1.5f;
    return std::make_shared<QueueElementWrapper>(item);
}

} // namespace

TEST(NotifiedElementsQueueTest, SavesEveryChangeInTheTypedFormAndReadsItBack) {
    auto storage = std::make_shared<eng::MemoryStorage>();
    auto data = std::make_shared<DataManager>(storage);
    {
        // The scope ends this queue before the second one is built, so the entries checked below
        // come from the saved data and not from the objects put here.
        NotifiedElementsQueue queue(data);
        EXPECT_TRUE(queue.ElementsQueue().empty());
        queue.Put(Reward("task"));
        // The whole string is compared, so member order, the type tag and the way floats are
        // written (0.0, 1.5) are all part of the expected format.
        EXPECT_EQ(storage->GetString(Key),
                  R"([{"data":{"$type":"NotifiedRewardElementQueueItem, Hollowmere.Runtime","source":"task",)"
                  R"("delay":0.0,"rewards":[{"element":"gems","count":"5","payload":""},)"
                  R"({"element":"gr_wood","count":"@{resource_rate}*2","payload":"{\"whole\":true}"}],)"
                  R"("multiplier":1.5}}])");
        auto star = std::make_shared<ShowStarAddQueueItem>();
        star->starIngfo.count = 2;
        queue.Put(std::make_shared<QueueElementWrapper>(star));
        auto next = std::make_shared<GoNextLocationQueueItem>();
        next->nextLocation = "location-2";
        queue.Put(std::make_shared<QueueElementWrapper>(next));
        // A wrapper without an item is saved as a null data member and read back as an entry,
        // which makes the size below 4 and not 3.
        queue.Put(std::make_shared<QueueElementWrapper>());
    }
    // A crash after the puts loses nothing: each one was flushed.
    storage->SimulateCrash();
    NotifiedElementsQueue queue(data);
    ASSERT_EQ(queue.ElementsQueue().size(), 4u);
    auto it = queue.ElementsQueue().begin();
    // The cast gives null for a different class, so each null check below also proves that the
    // type tag led to the right item type.
    const auto* reward = dynamic_cast<const NotifiedRewardElementQueueItem*>((*it++)->data.get());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->source, "task");
    EXPECT_EQ(reward->multiplier, 1.5f);
    ASSERT_EQ(reward->rewards.size(), 2u);
    EXPECT_EQ(reward->rewards[1].payload, R"({"whole":true})");
    const auto* star = dynamic_cast<const ShowStarAddQueueItem*>((*it++)->data.get());
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->starIngfo.count, 2);
    const auto* next = dynamic_cast<const GoNextLocationQueueItem*>((*it++)->data.get());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->nextLocation, "location-2");
    EXPECT_EQ((*it)->data, nullptr);
    EXPECT_NE(storage->GetString(Key).find(R"({"data":null})"), std::string::npos);
}

TEST(NotifiedElementsQueueTest, MarkHandledRemovesOnlyThatVeryEntry) {
    auto storage = std::make_shared<eng::MemoryStorage>();
    auto data = std::make_shared<DataManager>(storage);
    NotifiedElementsQueue queue(data);
    const auto first = Reward("bear");
    const auto twin = Reward("bear");
    queue.Put(first);
    queue.Put(twin);
    const std::string saved = storage->GetString(Key);

    // A look-alike copy and a stranger are no members: nothing changes, nothing is written.
    storage->SetString(Key, "marker");
    queue.MarkHandled(Reward("bear"));
    queue.MarkHandled(std::make_shared<QueueElementWrapper>(*first));
    EXPECT_EQ(storage->GetString(Key), "marker");
    EXPECT_EQ(queue.ElementsQueue().size(), 2u);

    storage->SetString(Key, saved);
    // Removes the later of two entries with equal content. A search by content would stop at the
    // first one, and the check on front() would fail.
    queue.MarkHandled(twin);
    ASSERT_EQ(queue.ElementsQueue().size(), 1u);
    EXPECT_EQ(queue.ElementsQueue().front(), first);
    queue.MarkHandled(first);
    EXPECT_EQ(storage->GetString(Key), "[]");
}

TEST(NotifiedElementsQueueTest, UnreadableTextIsCopiedAsideAndTheReadableEntriesKept) {
    const std::string good =
        R"({"data":{"$type":"ShowStarAddQueueItem, Hollowmere.Runtime","source":"","delay":0.0,"starIngfo":{"count":3}}})";
    struct Case {
        std::string text;
        size_t kept;
    };
    // Bad entries stand both before and after the good one, so reading has to carry on past them.
    // A text whose top level is not an array keeps nothing, even if it is valid JSON.
    for (const Case& c : {
             Case{"not json", 0},
             Case{R"({"data":null})", 0},
             Case{"[" + good + R"(,{"data":{"$type":"System.Diagnostics.Process, System","StartInfo":{}}}])",
                  1},
             Case{"[" + good + R"(,{"data":{"$type":"ShowStarAddQueueItem","starIngfo":{"count":1}}}])", 1},
             Case{R"([{"data":{"source":"x"}},)" + good + "]", 1},
             Case{R"([7,{"data":{"$type":"GoNextLocationQueueItem, Hollowmere.Runtime","nextLocation":5}},)" +
                      good + "]",
                  1},
         }) {
        auto storage = std::make_shared<eng::MemoryStorage>();
        auto data = std::make_shared<DataManager>(storage);
        storage->SetString(Key, c.text);
        // Must exist before the queue, because the constructor is what reads the text and logs.
        eng::test::LogCapture log;
        NotifiedElementsQueue queue(data);
        // One line for each load, not for each bad entry: the last case has two bad entries and
        // still logs once.
        EXPECT_EQ(log.Errors(), 1u) << c.text;
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, Key)) << c.text;
        ASSERT_EQ(queue.ElementsQueue().size(), c.kept) << c.text;
        if (c.kept) {
            const auto* star =
                dynamic_cast<const ShowStarAddQueueItem*>(queue.ElementsQueue().front()->data.get());
            ASSERT_NE(star, nullptr);
            EXPECT_EQ(star->starIngfo.count, 3);
        }
        EXPECT_EQ(storage->GetString(std::string(Key) + ".corrupt"), c.text);
        // The readable entries replace the text, so the next start reads cleanly.
        storage->SimulateCrash();
        eng::test::LogCapture again;
        NotifiedElementsQueue next(data);
        EXPECT_EQ(again.Errors(), 0u) << c.text;
        EXPECT_EQ(next.ElementsQueue().size(), c.kept);
    }
}
