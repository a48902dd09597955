/*
 * Adds board keys to the provider and watches its collection, to check that a repeated key changes
 * nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/model/ActiveBuildingsGUIDProvider.h"

using namespace game;

TEST(ActiveBuildingsGUIDProviderTest, AddingAKeyTwiceKeepsOneAndRaisesOneAddition) {
    ActiveBuildingsGUIDProvider provider;
    std::vector<std::string> added;
    const auto sub = provider.GUIds().ObserveAdd().Subscribe(
        [&](const eng::rx::CollectionAddEvent<BoardKey>& e) { added.push_back(e.value.BoardId()); });

    provider.AddKey("hostel-board");
    provider.AddKey("sawmill-board");
    provider.AddKey("hostel-board");

    // Three calls with two different keys: the second "hostel-board" raises no event, and the
    // first keeps its place at index 0.
    EXPECT_EQ(provider.GUIds().Count(), 2);
    EXPECT_EQ(provider.GUIds()[0], BoardKey("hostel-board"));
    EXPECT_EQ(added, (std::vector<std::string>{"hostel-board", "sawmill-board"}));
}
