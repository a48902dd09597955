/*
 * Checks that one provider answers two interfaces from the running app: scaled frame time and the
 * fixed step.
 */
#include <gtest/gtest.h>

#include "game/foundation/time/DeltaTimeProvider.h"
#include "tests/support/TestApp.h"

using namespace game;

TEST(DeltaTimeProviderTest, ReadsTheFrameAndTheFixedStepOfTheRunningApp) {
    DeltaTimeProvider provider;
    // Both interfaces name their method DeltaTime, so the reference decides which is read.
    const IDeltaTimeProvider& frame = provider;
    const IDeterminatedDeltaTimeProvider& fixed = provider;
    EXPECT_EQ(frame.DeltaTime(), 0) << "no App: no time";

    eng::test::TestApp app;
    app.Frame(0.25);
    EXPECT_FLOAT_EQ(frame.DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(fixed.DeltaTime(), static_cast<float>(app.Time().fixedDeltaTime));
    app.app().SetTimeScale(0);
    app.Frame(0.25);
    EXPECT_EQ(frame.DeltaTime(), 0) << "paused";
}
