// The four forms of an order: conversions, the order's done flag over its items, the shared flags of
// the read-only form and their texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/meta/orders/OrderRecords.h"

using namespace game;

namespace {

// Builds an order with one item per element and a single reward. An empty list gives an order
// without items, and repeated elements give separate items.
OrderModelSerializable Configured(std::vector<std::string> elements) {
    OrderModelSerializable order;
    order.Id = "o1";
    order.Description = "bring wood";
    order.BuildingId = "saws";
    order.CustomBuildingView = "view-1";
    // The list was passed by value, so its strings can be moved out without touching the caller's.
    for (auto& element : elements)
        order.Items.push_back({std::move(element), "icon"});
    order.Rewards.push_back({"gr_wood", "resource", "", "20"});
    return order;
}

} // namespace

// Follows one order through its forms. The view is renamed on the way: CustomBuildingView becomes
// ViewGUID and is read at the end as ViewRuntimeKey.
TEST(OrderRecordsTest, ConversionsCarryEveryField) {
    const auto dto = Configured({"A", "B"}).ToDto();
    EXPECT_EQ(dto->TaskId, "o1");
    EXPECT_EQ(dto->ViewGUID, "view-1");
    EXPECT_EQ(dto->BuildingId, "saws");
    ASSERT_EQ(dto->Items.size(), 2u);
    EXPECT_EQ(dto->Items[1].ElementId, "B");
    ASSERT_EQ(dto->Rewards.size(), 1u);
    EXPECT_EQ(dto->Rewards[0].Type, RewardType::Resource);
    EXPECT_EQ(dto->Rewards[0].TotalCount, "20");
    const auto readOnly = dto->ToUI()->ToReadOnly();
    EXPECT_EQ(readOnly->TaskId(), "o1");
    EXPECT_EQ(readOnly->BuildingId(), "saws");
    EXPECT_EQ(readOnly->ViewRuntimeKey(), "view-1");
    EXPECT_EQ(readOnly->Description(), "bring wood");
}

// The comparison is case-sensitive, and a text it does not know falls back to None without an
// error.
TEST(OrderRecordsTest, OnlyTheExactTextResourceIsAResourceReward) {
    for (const auto& [text, type] :
         std::vector<std::pair<std::string, RewardType>>{{"resource", RewardType::Resource},
                                                         {"Resource", RewardType::None},
                                                         {"", RewardType::None},
                                                         {"worker", RewardType::None}})
        EXPECT_EQ(RewardSerializable::StringToType(text), type) << text;
}

TEST(OrderRecordsTest, TheOrderIsDoneExactlyWhileEveryItemIs) {
    const auto live = Configured({"A", "A", "B"}).ToDto()->ToUI();
    const auto readOnly = live->ToReadOnly();
    std::vector<bool> seen;
    // Subscribing reports the current value at once, which is the first false in the expected
    // list.
    auto watch = readOnly->IsDone().Subscribe([&seen](const bool& done) { seen.push_back(done); });
    // Two of three items are done, the last one first, so a flag that followed only the final item
    // would be caught.
    for (const int item : {2, 0}) {
        live->Items[static_cast<size_t>(item)]->IsDone->SetValue(true);
        EXPECT_FALSE(readOnly->IsDone().Value());
    }
    live->Items[1]->IsDone->SetValue(true);
    EXPECT_TRUE(live->IsDone->Value());
    EXPECT_TRUE(readOnly->IsDone().Value()) << "the read-only form shares the live flag";
    EXPECT_TRUE(readOnly->Items()[1]->IsDone().Value());
    live->Items[0]->IsDone->SetValue(false);
    EXPECT_FALSE(readOnly->IsDone().Value());
    // Observers hear changes only: the two items done earlier left the order at false and added no
    // entries.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST(OrderRecordsTest, AnOrderWithoutItemsIsNeverDone) {
    const auto live = Configured({}).ToDto()->ToUI();
    // A plain check that no item is open would be true for an empty list, so this case needs its
    // own rule.
    EXPECT_FALSE(live->IsDone->Value());
}

TEST(OrderRecordsTest, TextsShowTheCurrentFlags) {
    const auto live = Configured({"A", "B"}).ToDto()->ToUI();
    const auto readOnly = live->ToReadOnly();
    EXPECT_EQ(readOnly->ToString(),
              "Order #o1\nIsCompleted #False\nItem is collected: False\nItem is collected: False\n");
    live->Items[0]->IsDone->SetValue(true);
    // The text is built from the flag at the time of the call; the read-only form made before the
    // change shows it.
    EXPECT_EQ(readOnly->Items()[0]->ToString(), "Item is collected: True");
}
