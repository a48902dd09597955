/*
 * Records the events of observable collections as text lines, so that one comparison checks their
 * kind, content and order. A change that succeeds is reported to the matching observers, and a
 * size change in the list also gives a count. Failed operations send no event; some of them log an
 * error while others just return false. The subscriptions are kept in a group, so they end
 * together with the watcher or the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/ReactiveDictionary.h"
#include "tests/support/LogCapture.h"

using namespace eng;
using namespace eng::rx;

namespace {

// Writes every event of a collection as one line.
class CollectionWatcher {
public:
    // The handlers point to this object, so a watcher must stay where it was built. The group is
    // declared after the lines and so is destroyed before them, ending the subscriptions while the
    // lines still exist.
    explicit CollectionWatcher(const ReactiveCollection<std::string>& c) {
        c.ObserveAdd()
            .Subscribe([this](const CollectionAddEvent<std::string>& e) {
                lines.push_back("add " + std::to_string(e.index) + " " + e.value);
            })
            .AddTo(_group);
        c.ObserveRemove()
            .Subscribe([this](const CollectionRemoveEvent<std::string>& e) {
                lines.push_back("remove " + std::to_string(e.index) + " " + e.value);
            })
            .AddTo(_group);
        c.ObserveReplace()
            .Subscribe([this](const CollectionReplaceEvent<std::string>& e) {
                lines.push_back("replace " + std::to_string(e.index) + " " + e.oldValue + "->" + e.newValue);
            })
            .AddTo(_group);
        c.ObserveReset().Subscribe([this](Unit) { lines.push_back("reset"); }).AddTo(_group);
        // Called without an argument this gives no count at subscription, which is why the
        // expected lines start with an add.
        c.ObserveCountChanged()
            .Subscribe([this](int n) { lines.push_back("count " + std::to_string(n)); })
            .AddTo(_group);
    }
    std::vector<std::string> lines;

private:
    CompositeDisposable _group;
};

} // namespace

TEST(ReactiveCollectionTest, ReportsEachChangeWithItsIndexAfterTheListChanged) {
    ReactiveCollection<std::string> timers;
    CollectionWatcher watcher(timers);
    timers.Add("a");
    timers.Add("c");
    timers.Insert(1, "b");
    // Replacing an item leaves the size alone, so no count line follows.
    timers.Set(2, "d");
    EXPECT_TRUE(timers.Remove("a"));
    EXPECT_FALSE(timers.Remove("missing"));
    timers.Clear();
    // Clearing an empty list still sends a reset, but no count, since that stays 0.
    timers.Clear();
    EXPECT_EQ(watcher.lines, (std::vector<std::string>{"add 0 a", "count 1", "add 1 c", "count 2", "add 1 b",
                                                       "count 3", "replace 2 c->d", "remove 0 a", "count 2",
                                                       "reset", "count 0", "reset"}));
}

TEST(ReactiveCollectionTest, CountChangedDeliversTheCurrentCountOnlyWhenAsked) {
    ReactiveCollection<int> roster(std::vector<int>{1, 2});
    std::vector<int> plain;
    std::vector<int> withCurrent;
    const auto a = roster.ObserveCountChanged(false).Subscribe([&](int n) { plain.push_back(n); });
    const auto b = roster.ObserveCountChanged(true).Subscribe([&](int n) { withCurrent.push_back(n); });
    // Two items become one: the plain observer sees 1, while the other was given 2 on subscribing
    // and so has 2, 1.
    roster.RemoveAt(0);
    EXPECT_EQ(plain, std::vector<int>{1});
    EXPECT_EQ(withCurrent, (std::vector<int>{2, 1}));
}

TEST(ReactiveCollectionTest, ABadIndexIsAnErrorLineAndNoChange) {
    test::LogCapture log;
    ReactiveCollection<int> list(std::vector<int>{7});
    int events = 0;
    const auto sub = list.ObserveRemove().Subscribe([&](const CollectionRemoveEvent<int>&) { ++events; });
    // With one item, 0 is the valid index. Removing at 3, inserting at -1 and setting at 1, one
    // past the end, each log an error and leave the 7 alone.
    list.RemoveAt(3);
    list.Insert(-1, 2);
    list.Set(1, 9);
    EXPECT_EQ(list.Items(), std::vector<int>{7});
    EXPECT_EQ(events, 0);
    EXPECT_EQ(log.Errors(), 3u);
}

TEST(ReactiveDictionaryTest, ReportsAddReplaceAndRemove) {
    test::LogCapture log;
    ReactiveDictionary<int, std::string> cells;
    std::vector<std::string> lines;
    // Declared after the lines its handlers write to, so the subscriptions end first.
    CompositeDisposable group;
    cells.ObserveAdd()
        .Subscribe([&](const DictionaryAddEvent<int, std::string>& e) {
            lines.push_back("add " + std::to_string(e.key) + " " + e.value);
        })
        .AddTo(group);
    cells.ObserveReplace()
        .Subscribe([&](const DictionaryReplaceEvent<int, std::string>& e) {
            lines.push_back("replace " + std::to_string(e.key) + " " + e.oldValue + "->" + e.newValue);
        })
        .AddTo(group);
    cells.ObserveRemove()
        .Subscribe([&](const DictionaryRemoveEvent<int, std::string>& e) {
            lines.push_back("remove " + std::to_string(e.key) + " " + e.value);
        })
        .AddTo(group);

    EXPECT_TRUE(cells.Add(4, "log"));
    // A refused Add keeps the old value: the replace event that follows still names "log" as the
    // old one, not "stone".
    EXPECT_FALSE(cells.Add(4, "stone"));
    cells.Set(4, "plank");
    // Setting an absent key adds it, and it is reported as an add rather than a replace.
    cells.Set(2, "stone");
    EXPECT_TRUE(cells.Remove(4));
    // Removing an absent key returns false without logging, so the error count below stays at the
    // one from Add.
    EXPECT_FALSE(cells.Remove(4));

    EXPECT_EQ(lines, (std::vector<std::string>{"add 4 log", "replace 4 log->plank", "add 2 stone",
                                               "remove 4 plank"}));
    ASSERT_NE(cells.Find(2), nullptr);
    EXPECT_EQ(*cells.Find(2), "stone");
    EXPECT_EQ(cells.Count(), 1);
    EXPECT_EQ(log.Errors(), 1u) << "adding a present key is an error line";
}
