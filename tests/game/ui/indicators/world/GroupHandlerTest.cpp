/*
 * Checks a cache of marks that is cleaned up in passes: StartHandle opens a pass, Get asks for
 * keys, and ending the pass removes the marks whose keys were not asked for. The tests also cover
 * ending a pass twice, use outside a pass, a factory that gives nothing, and disposal. Numbered
 * marks and a list of removals make it visible which mark was kept, replaced or dropped.
 */
#include "game/ui/indicators/world/GroupHandler.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

// A group of string keys whose marks are numbered as the factory makes them; removed marks are
// recorded in order.
struct Recorder {
    // Raised before use, so the first mark is 1; a refused key uses up no number.
    int made = 0;
    std::vector<int> removed;
    std::map<std::string, bool> refuse;
    // Owns the numbers for the recorder's whole life, so a mark can still be read when it is
    // removed. Growing the vector moves the pointers, not the ints they point to.
    std::vector<std::unique_ptr<int>> marks;

    // The callbacks hold this recorder's address, so it must outlive the group; the tests declare
    // it first.
    GroupHandler<std::string, int*> Group() {
        return GroupHandler<std::string, int*>(
            [this](const std::string& key) -> int* {
                // A key not listed gets a false entry here, so marks are made unless a test
                // refuses them.
                if (refuse[key]) return nullptr;
                marks.push_back(std::make_unique<int>(++made));
                return marks.back().get();
            },
            [this](int* mark) { removed.push_back(*mark); });
    }
};

TEST(GroupHandlerTest, KeyMissingFromAPassIsRemovedAtItsEndAndComesBackAsANewMark) {
    Recorder r;
    auto group = r.Group();
    {
        auto pass = group.StartHandle();
        EXPECT_EQ(*group.Get("a"), 1);
        EXPECT_EQ(*group.Get("b"), 2);
        pass->Dispose();
    }
    {
        auto pass = group.StartHandle();
        EXPECT_EQ(*group.Get("a"), 1); // the same mark again
        EXPECT_TRUE(r.removed.empty()) << "nothing leaves before the pass ends";
        pass->Dispose();
    }
    EXPECT_EQ(r.removed, std::vector<int>{2});
    EXPECT_FALSE(group.IsInGroup("b"));
    // This pass asks for "b" but not "a", so its end removes mark 1 after the earlier 2.
    group.StartHandle();
    EXPECT_EQ(*group.Get("b"), 3) << "a key asked for again gets a new mark from the factory";
    group.StopHandle();
    EXPECT_EQ(r.removed, (std::vector<int>{2, 1}));
}

TEST(GroupHandlerTest, HandleIsSharedInAPassAndEndsItOnce) {
    Recorder r;
    auto group = r.Group();
    group.StartHandle();
    group.Get("a");
    group.StopHandle();
    ASSERT_TRUE(group.IsInGroup("a"));

    // Asked in a pass opened twice: the second StartHandle keeps what the pass has asked for.
    auto first = group.StartHandle();
    group.Get("a");
    auto second = group.StartHandle();
    EXPECT_EQ(first, second);
    first->Dispose();
    EXPECT_FALSE(group.IsHandling());
    EXPECT_TRUE(group.IsInGroup("a"));

    // A later pass without "a" is ended by the first of dispose / dispose / StopHandle only.
    auto third = group.StartHandle();
    group.Get("b");
    third->Dispose();
    EXPECT_EQ(r.removed, std::vector<int>{1});
    // If the second dispose ended a pass again, "c" would count as not asked for and be removed,
    // which the checks below would catch.
    group.Get("c"); // outside a pass: made, not marked
    third->Dispose();
    group.StopHandle();
    EXPECT_TRUE(group.IsInGroup("c")) << "a second dispose must not end a pass again";
    EXPECT_EQ(r.removed, std::vector<int>{1});
}

// An empty pass is enough to remove a mark made outside one: being cached does not count as being
// asked for.
TEST(GroupHandlerTest, GetOutsideAPassMakesAMarkThatStaysUntilAPassEndsWithoutIt) {
    Recorder r;
    auto group = r.Group();
    int* mark = nullptr;
    EXPECT_TRUE(group.TryGet("x", mark));
    EXPECT_EQ(*mark, 1);
    EXPECT_TRUE(group.IsInGroup("x"));
    group.StartHandle();
    group.StopHandle();
    EXPECT_FALSE(group.IsInGroup("x"));
    EXPECT_EQ(r.removed, std::vector<int>{1});
}

TEST(GroupHandlerTest, FactoryGivingNoneCachesNothingAndIsAskedAgain) {
    Recorder r;
    r.refuse["x"] = true;
    auto group = r.Group();
    int* mark = nullptr;
    EXPECT_FALSE(group.TryGet("x", mark));
    EXPECT_EQ(mark, nullptr);
    EXPECT_FALSE(group.IsInGroup("x"));
    r.refuse["x"] = false;
    EXPECT_TRUE(group.TryGet("x", mark));
    // False here means nothing was added, either because the key is cached or, below, because
    // there is no factory.
    EXPECT_FALSE(group.AddIfNotExist("x")) << "a cached key";
    GroupHandler<std::string, int*> noFactory;
    EXPECT_FALSE(noFactory.AddIfNotExist("x"));
}

TEST(GroupHandlerTest, ClearAndDisposeRemoveEachMarkOnce) {
    Recorder r;
    auto group = r.Group();
    for (const char* key : {"a", "b", "c"})
        group.Get(key);
    // Removals add up to 1 for "b", 3 after Clear takes "a" and "c", and 4 once Dispose takes "d".
    // Repeated calls add none.
    EXPECT_TRUE(group.Remove("b"));
    EXPECT_FALSE(group.Remove("b"));
    group.Clear();
    EXPECT_EQ(r.removed.size(), 3u);
    EXPECT_EQ(group.Count(), 0u);
    group.Get("d");
    auto pass = group.StartHandle();
    group.Dispose();
    group.Dispose();
    EXPECT_EQ(r.removed.size(), 4u);
    pass->Dispose(); // the group is gone: the handle does nothing
    EXPECT_EQ(group.Get("e"), nullptr);
    EXPECT_EQ(r.removed.size(), 4u);
}

} // namespace
} // namespace game
