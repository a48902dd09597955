/*
 * Drives the time scale through the debug console's "TimeScale" group and reads the result from
 * the scene's clock. The component answers the console only while its object is active.
 */
#include <gtest/gtest.h>

#include "engine/debug/DebugConsole.h"
#include "game/ui/popups/debug/TimeScaleDebugger.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;
using eng::debug::DebugConsole;

TEST(TimeScaleDebuggerTest, TheConsoleSetsTheTimeScaleWithinZeroToAHundredWhileEnabled) {
    eng::test::SceneFixture s;
    eng::GameObject& object = s.Root("Debugger");
    object.AddComponent<TimeScaleDebugger>();
    struct Case {
        float written;
        float scale;
    };
    // Written values are clamped, -3 to 0 and 250 to 100, and reading back gives the clamped value
    // rather than the written one.
    for (const Case& c : {Case{-3, 0}, Case{250, 100}, Case{1.5f, 1.5f}}) {
        ASSERT_TRUE(DebugConsole::Set<float>("TimeScale", "TimeScale", c.written));
        EXPECT_FLOAT_EQ(s.t.Time().timeScale, c.scale) << c.written;
        EXPECT_EQ(DebugConsole::Get<float>("TimeScale", "TimeScale"), c.scale);
    }
    for (const auto& [action, scale] : {std::pair{"X05", 0.5f}, std::pair{"X2", 2.0f}, std::pair{"X5", 5.0f},
                                        std::pair{"Stop", 0.0f}, std::pair{"Reset", 1.0f}}) {
        ASSERT_TRUE(DebugConsole::Invoke("TimeScale", action));
        EXPECT_FLOAT_EQ(s.t.Time().timeScale, scale) << action;
    }
    // Reset came last in the list, so the scale is 1 here, and the refused Stop must leave it at
    // 1.
    object.SetActive(false);
    EXPECT_FALSE(DebugConsole::Invoke("TimeScale", "Stop"));
    EXPECT_FLOAT_EQ(s.t.Time().timeScale, 1);
}
