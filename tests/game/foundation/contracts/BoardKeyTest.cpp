#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/foundation/contracts/BoardKey.h"

using game::BoardKey;

TEST(BoardKeyTest, KeysWithTheSameIdAreEqualAndHashAlike) {
    const BoardKey a("sawmill-board");
    const BoardKey b(std::string("sawmill-") + "board");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    EXPECT_EQ(std::unordered_set<BoardKey>({a, b}).size(), 1u);
    EXPECT_EQ(a.CompareTo(b), 0);
}

TEST(BoardKeyTest, EqualityIsByteForByteWhileTheOrderIgnoresCaseFirst) {
    const BoardKey lower("board-a");
    const BoardKey upper("Board-A");
    EXPECT_NE(lower, upper);
    EXPECT_LT(lower.CompareTo(upper), 0) << "same letters: lower case first";
    EXPECT_GT(upper.CompareTo(lower), 0);
    // Case does not decide before the letters do: "Board-A" sorts before "board-b".
    EXPECT_LT(upper.CompareTo(BoardKey("board-b")), 0);
}

TEST(BoardKeyTest, SortsAsReadRatherThanByBytes) {
    // By bytes, "Zeta" < "alpha" < "alpha-2" < "alpha2" and "_x" comes last; read as text, symbols
    // come before digits, digits before letters, and case only breaks ties.
    std::vector<BoardKey> keys{BoardKey("Zeta"),  BoardKey("alpha2"), BoardKey("alpha-2"),
                               BoardKey("alpha"), BoardKey("_x"),     BoardKey("10")};
    std::sort(keys.begin(), keys.end(), game::BoardKeyLess{});
    std::vector<std::string> ids;
    for (const BoardKey& key : keys)
        ids.push_back(key.BoardId());
    EXPECT_EQ(ids, (std::vector<std::string>{"_x", "10", "alpha", "alpha-2", "alpha2", "Zeta"}));
}

TEST(BoardKeyTest, AnOrderedSetKeepsKeysThatDifferOnlyInCase) {
    const std::set<BoardKey, game::BoardKeyLess> keys{BoardKey("hostel"), BoardKey("Hostel"),
                                                      BoardKey("hostel")};
    EXPECT_EQ(keys.size(), 2u);
}
