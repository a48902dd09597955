/*
 * Checks the counted hiding of the main interface. Each hide returns a handle, the interface
 * returns when the last live handle is disposed, and a recording target shows which changes really
 * reach the screen side.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/foundation/ui/MainUiExtensions.h"

using namespace game;

namespace {
class RecordingTarget final : public IMainUiVisibilityTarget {
public:
    void SetShown(bool shown) override { changes.push_back(shown); }
    std::vector<bool> changes;
};
} // namespace

TEST(MainUiSwitchTest, TwoHideHandlesKeepTheInterfaceHiddenUntilBothAreDisposed) {
    auto target = std::make_shared<RecordingTarget>();
    MainUiSwitch ui(target);
    EXPECT_TRUE(ui.IsShowed());

    auto first = ui.Hide();
    auto second = ui.Hide();
    EXPECT_FALSE(ui.IsShowed());
    first.Dispose();
    EXPECT_FALSE(ui.IsShowed());
    // If the second disposal counted, the two hides would be used up and the interface would
    // appear while the other handle is still held.
    first.Dispose();
    EXPECT_FALSE(ui.IsShowed()) << "a handle releases only once";
    second.Dispose();
    EXPECT_TRUE(ui.IsShowed());
    EXPECT_EQ(target->changes, (std::vector<bool>{false, true})) << "the target hears of changes only";
}

TEST(MainUiSwitchTest, ForceShowForgetsTheHandles) {
    auto target = std::make_shared<RecordingTarget>();
    MainUiSwitch ui(target);
    auto first = ui.Hide();
    auto second = ui.Hide();
    ui.ForceShow();
    EXPECT_TRUE(ui.IsShowed());

    auto later = ui.Hide();
    // These handles date from before the forced show; if they still counted, they would cancel the
    // newer hide.
    first.Dispose();
    second.Dispose();
    EXPECT_FALSE(ui.IsShowed()) << "the old handles do not release the new one";
    later.Dispose();
    EXPECT_EQ(target->changes, (std::vector<bool>{false, true, false, true}));
}

TEST(MainUiSwitchTest, AHandleMayOutliveTheSwitch) {
    auto target = std::make_shared<RecordingTarget>();
    eng::rx::Subscription handle;
    {
        MainUiSwitch ui(target);
        handle = ui.Hide();
    }
    // The one owner left is the test itself, so a forgotten handle cannot prolong the target's
    // life.
    EXPECT_EQ(target.use_count(), 1) << "the handle keeps nothing of the switch alive";
    handle.Dispose();
    EXPECT_EQ(target->changes, (std::vector<bool>{false})) << "disposed late, it shows nothing";
}

TEST(MainUiExtensionsTest, TheGameHasOneSwitch) {
    auto handle = MainUiExtensions::Hide();
    EXPECT_FALSE(MainUiExtensions::Switch().IsShowed());
    // The switch is shared by the whole process, so this also leaves it shown for tests that run
    // later.
    MainUiExtensions::ForceShow();
    EXPECT_TRUE(MainUiExtensions::Switch().IsShowed());
}
