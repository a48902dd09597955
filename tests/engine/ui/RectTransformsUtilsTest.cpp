/*
 * Checks the helpers that read and write one coordinate or one dimension of a rectangle. A single
 * child rectangle is carried through the whole test, so each expectation builds on the values the
 * earlier calls left behind.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransformsUtils.h"
#include "tests/support/SceneTestUtil.h"

namespace {

namespace Utils = eng::RectTransformsUtils;

// A rectangle stretched over half its parent's width: its size is not its size delta, so the
// accessors show they work on the real size.
TEST(RectTransformsUtilsTest, SettersKeepTheOtherCoordinateAndSizesAreTheRealOnes) {
    eng::test::SceneFixture f;
    eng::GameObject& parent = f.Root("Parent");
    auto& outer = parent.AddComponent<eng::RectTransform>();
    outer.SetSizeDelta({200, 100});
    auto& rect = parent.CreateChild("Child").AddComponent<eng::RectTransform>();
    rect.SetAnchorMin({0, 0.5f});
    // The anchors span half of the parent's 200, so with a size delta of 0 the width is 100. A
    // helper that read the delta would give 0.
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetSizeDelta({0, 40});
    rect.SetAnchoredPosition({3, 4});

    // The setter returns the rectangle it was given, which lets calls be chained.
    EXPECT_EQ(&Utils::SetLocalX(rect, 10), &rect);
    EXPECT_EQ(rect.AnchoredPosition(), (eng::Vector2{10, 4}));
    Utils::SetLocalY(rect, -7);
    EXPECT_EQ(rect.AnchoredPosition(), (eng::Vector2{10, -7}));
    Utils::SetLocal(rect, 1, 2);
    EXPECT_FLOAT_EQ(Utils::GetLocalX(rect, 99), 1) << "the second argument is not read";
    EXPECT_FLOAT_EQ(Utils::GetLocalY(rect), 2);

    EXPECT_FLOAT_EQ(Utils::Width(rect), 100);
    Utils::Width(rect, 60);
    EXPECT_FLOAT_EQ(Utils::Width(rect), 60);
    EXPECT_FLOAT_EQ(Utils::Height(rect), 40) << "the height is kept";
    Utils::Height(rect, 30);
    EXPECT_FLOAT_EQ(Utils::Width(rect), 60);
    EXPECT_FLOAT_EQ(Utils::Height(rect), 30);
    Utils::SetSetSize(rect, -10, 5);
    EXPECT_EQ(rect.Size(), (eng::Vector2{-10, 5})) << "a negative width is kept as it is";
    EXPECT_EQ(rect.AnchoredPosition(), (eng::Vector2{1, 2})) << "sizing does not move the rectangle";
}

} // namespace
