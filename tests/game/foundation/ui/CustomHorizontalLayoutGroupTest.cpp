#include <gtest/gtest.h>

#include "game/foundation/ui/CustomHorizontalLayoutGroup.h"

using game::CustomHorizontalLayoutGroup;

TEST(CustomHorizontalLayoutGroupTest, OnlyActiveChildrenCountForSizeAndSpacing) {
    CustomHorizontalLayoutGroup row;
    row.spacing = 10;
    row.paddingLeft = 4;
    row.paddingRight = 6;
    const auto inputs = row.CalculateLayoutInputHorizontal({{true, 20, 50, 0},
                                                            {false, 5, 500, 3}, // inactive: ignored
                                                            {true, 30, 40, 1},
                                                            {true, 25, 10, 0}});
    EXPECT_FLOAT_EQ(inputs.minWidth, 10 + 20);
    EXPECT_FLOAT_EQ(inputs.preferredWidth, 10 + 50 + 2 * 10);
    EXPECT_FLOAT_EQ(inputs.flexibleWidth, 1);

    const auto empty = row.CalculateLayoutInputHorizontal({{false, 5, 500, 3}});
    EXPECT_FLOAT_EQ(empty.minWidth, 10);
    EXPECT_FLOAT_EQ(empty.preferredWidth, 10);
    EXPECT_FLOAT_EQ(empty.flexibleWidth, 0);
}
