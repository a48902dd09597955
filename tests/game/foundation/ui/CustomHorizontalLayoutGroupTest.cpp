/*
 * Checks the row layout in two stages: the widths it reports from plain child measures, and the
 * places it gives to real child rects. The scene tests run the layout by hand after each change
 * and then read the left edges, so no frame has to pass. Inactive children must count neither for
 * size nor for spacing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/ui/CustomHorizontalLayoutGroup.h"
#include "tests/support/SceneTestUtil.h"

using game::CustomHorizontalLayoutGroup;

namespace {

// A row 400 wide, its children 10 apart.
CustomHorizontalLayoutGroup& MakeRow(eng::GameObject& object) {
    object.AddComponent<eng::RectTransform>().SetSizeDelta({400, 100});
    auto& row = object.AddComponent<CustomHorizontalLayoutGroup>();
    row.spacing = 10;
    return row;
}

} // namespace

TEST(CustomHorizontalLayoutGroupTest, OnlyActiveChildrenCountForSizeAndSpacing) {
    CustomHorizontalLayoutGroup row;
    row.spacing = 10;
    row.paddingLeft = 4;
    row.paddingRight = 6;
    // Each entry holds the active flag, then the minimum, preferred and flexible width. The
    // minimum is 4 + 6 of padding plus 20, not the sum of the active minimums. The preferred width
    // is 10 of padding, 50 for a child and two gaps of 10 between three active children, 80 in
    // all.
    const auto inputs = row.CalculateLayoutInputHorizontal({{true, 20, 50, 0},
                                                            {false, 5, 500, 3}, // inactive: ignored
                                                            {true, 30, 40, 1},
                                                            {true, 25, 10, 0}});
    EXPECT_FLOAT_EQ(inputs.minWidth, 10 + 20);
    EXPECT_FLOAT_EQ(inputs.preferredWidth, 10 + 50 + 2 * 10);
    EXPECT_FLOAT_EQ(inputs.flexibleWidth, 1);

    const auto empty = row.CalculateLayoutInputHorizontal({{false, 5, 500, 3}});
    // With no active child only the padding is left, and no gap is added or taken away.
    EXPECT_FLOAT_EQ(empty.minWidth, 10);
    EXPECT_FLOAT_EQ(empty.preferredWidth, 10);
    EXPECT_FLOAT_EQ(empty.flexibleWidth, 0);
}

TEST(CustomHorizontalLayoutGroupTest, PlacesTheActiveChildrenAlongTheRowAndLeavesTheirHeight) {
    eng::test::SceneFixture f;
    eng::GameObject& rowObject = f.Root("Row");
    auto& row = MakeRow(rowObject);
    row.paddingLeft = 20;
    std::vector<eng::RectTransform*> rects;
    for (const char* name : {"A", "Hidden", "B"}) {
        auto& rect = rowObject.CreateChild(name).AddComponent<eng::RectTransform>();
        rect.SetSizeDelta({50, 30});
        rect.SetAnchoredPosition({0, 7});
        rects.push_back(&rect);
    }
    rects[1]->gameObject().SetActive(false);
    // The rect's x is measured from the pivot, so adding the anchored position gives the left edge
    // as seen from the anchor. That equals the distance from the row's left edge only once the
    // layout has anchored the child there.
    const auto left = [](const eng::RectTransform* r) { return r->GetRect().x + r->AnchoredPosition().x; };

    row.SetLayoutHorizontal();
    EXPECT_FLOAT_EQ(left(rects[0]), 20);
    // 20 of padding + 50 for "A" + 10 of spacing = 80; a counted hidden child would push "B"
    // further right.
    EXPECT_FLOAT_EQ(left(rects[2]), 80) << "spacing only between active children";
    EXPECT_FLOAT_EQ(rects[2]->AnchoredPosition().y, 7) << "the vertical placement is the child's own";

    row.childAlignment = CustomHorizontalLayoutGroup::Alignment::Right;
    row.SetLayoutHorizontal();
    // The right edge of "B" meets the end of the row: 400 - 50 = 350.
    EXPECT_FLOAT_EQ(left(rects[2]), 350);

    row.childControlWidth = true;
    row.childForceExpandWidth = true;
    row.SetLayoutHorizontal();
    // 400 - 20 of padding - 10 of spacing leaves 370, or 185 each, so "B" starts at 20 + 185 + 10
    // = 215.
    EXPECT_FLOAT_EQ(rects[0]->Size().x, 185) << "the room is shared by the flexible children";
    EXPECT_FLOAT_EQ(left(rects[2]), 215);
}

TEST(CustomHorizontalLayoutGroupTest, SettledRowFollowsAWidthChangeAndAStretchedChildIsAnchoredToItsLeft) {
    eng::test::SceneFixture f;
    eng::GameObject& rowObject = f.Root("Row");
    auto& row = MakeRow(rowObject);
    auto& first = rowObject.CreateChild("First").AddComponent<eng::RectTransform>();
    first.SetSizeDelta({50, 30});
    auto& stretched = rowObject.CreateChild("Stretched").AddComponent<eng::RectTransform>();
    stretched.SetAnchorMin({0, 0.5f});
    stretched.SetAnchorMax({0.25f, 0.5f}); // stretched over a quarter of the row until laid out
    const auto left = [](const eng::RectTransform* r) { return r->GetRect().x + r->AnchoredPosition().x; };

    row.SetLayoutHorizontal();
    // The anchor must collapse to the left edge, or the child's width would go on following the
    // row's.
    EXPECT_FLOAT_EQ(stretched.AnchorMax().x, 0);
    EXPECT_FLOAT_EQ(left(&stretched), 60);
    row.SetLayoutHorizontal(); // settled: nothing moves
    EXPECT_FLOAT_EQ(left(&stretched), 60);

    first.SetSizeDelta({80, 30});
    row.SetLayoutHorizontal();
    EXPECT_FLOAT_EQ(left(&stretched), 90) << "a wider child pushes the next one on the next layout";
}
