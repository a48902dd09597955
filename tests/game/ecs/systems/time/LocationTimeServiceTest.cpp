/*
 * Checks that the time service starts at the smallest date, that a time set through one interface
 * is read through the other, and that setting an equal value does not notify subscribers.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "game/ecs/systems/time/LocationTimeService.h"

using namespace game;

TEST(LocationTimeServiceTest, HoldsTheSmallestDateUntilSetAndSkipsEqualValues) {
    LocationTimeService service;
    ILocationTimeService& time = service;
    ISimpleProvider<eng::DateTime>& provider = service;
    EXPECT_EQ(time.Value().Value(), eng::DateTime::MinValue());

    int notified = 0;
    const auto sub = provider.Value().Subscribe([&](const eng::DateTime&) { ++notified; });
    const eng::DateTime nine = eng::DateTime::MinValue() + eng::TimeSpan::FromHours(9);
    // The first call changes the value and notifies; the second brings the same time and stays
    // silent.
    time.SetValue(nine);
    time.SetValue(nine);
    EXPECT_EQ(notified, 2) << "the current value, then one change";
    EXPECT_EQ(provider.Value().Value(), nine);
}
