// The location's clock and day factor on a location world pumped frame by frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/DateTime.h"
#include "game/ecs/contexts/Contexts.h"
#include "tests/game/location/startup/TestLocation.h"
#include "tests/support/LocationWorld.h"

using namespace game;

namespace {

// A location with a running clock and its lights linked (so the day factor is worked out).
LocationEntity& Clock(test::LocationWorld& world, eng::DateTime at, float daySeconds, bool lights = true) {
    LocationEntity& location = world.CreateLocation();
    location.Add<CurrentTimeComponent>(at);
    location.Add<DayDurationComponent>(daySeconds);
    location.Set<TickTimeComponent>(true);
    // An empty provider and an empty config map are enough here: the presence of the two
    // components is what lets the factor be written.
    if (lights) {
        location.Add<LocationLightsProvider>(nullptr);
        location.Add<LocationLightConfigsComponent>(
            std::map<std::string, std::shared_ptr<const LightConfig>>{});
    }
    return location;
}

eng::DateTime Now(const LocationEntity& location) { return location.Get<CurrentTimeComponent>().Value; }

} // namespace

TEST(ClockSystemsTest, AFrameAdvancesTheClockByItsShareOfTheDayAndPublishesIt) {
    struct Case {
        const char* name;
        eng::DateTime start;
        float daySeconds;
        float dt;
        eng::DateTime expected;
        float factor;
    };
    // A 600 s day runs at 86400 / 600 = 144 in-game seconds per real second, so 0.5 s gives 72.
    // The factor is the time of day as a share of 24 hours: 09:01:12 is 32472 s, and 32472 / 86400
    // = 0.3758333. In the 86400 s day the clock runs at real speed, so 23:59:59.900 plus 0.5 s
    // passes midnight and the factor starts again near 0.
    const std::vector<Case> cases = {
        {"half a second of a 600 s day is 72 in-game seconds",
         {2023, 1, 1, 9, 0, 0},
         600,
         0.5f,
         {2023, 1, 1, 9, 1, 12},
         0.3758333f},
        {"midnight rolls the date over",
         {2023, 1, 1, 23, 59, 59, 900},
         86400,
         0.5f,
         {2023, 1, 2, 0, 0, 0, 400},
         0.4f / 86400},
        {"a frame at 60 frames per second is 2.4 in-game seconds",
         {2023, 1, 1, 9, 0, 0},
         600,
         1.0f / 60,
         {2023, 1, 1, 9, 0, 2, 400},
         9.000667f / 24},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        // A new world for each case, so that no clock or published time carries over.
        test::LocationWorld world;
        LocationEntity& location = Clock(world, t.start, t.daySeconds);
        world.Frame(t.dt);
        EXPECT_EQ(Now(location), t.expected);
        // The time service must hold the same instant as the component after the same frame.
        EXPECT_EQ(world.time->Value().Value(), t.expected);
        EXPECT_NEAR(location.Get<LocationFactorComponent>().Value, t.factor, 1e-6);
    }
}

TEST(ClockSystemsTest, APausedFramePublishesNothingAndAStoppedClockStillWritesTheFactor) {
    test::LocationWorld world;
    LocationEntity& location = Clock(world, {2023, 1, 1, 12, 0, 0}, 600);
    std::vector<eng::DateTime> published;
    auto watch = world.time->Value().Subscribe([&](const eng::DateTime& t) { published.push_back(t); });
    // Subscribing delivers the current value at once. Without this clear, the checks for an empty
    // list would fail on that first entry.
    published.clear(); // the current value on subscribe

    // A frame of zero length leaves the time equal, so nothing is published, yet noon still gives
    // the factor 12 / 24 = 0.5.
    world.Frame(0);
    EXPECT_EQ(Now(location), eng::DateTime(2023, 1, 1, 12, 0, 0));
    EXPECT_TRUE(published.empty());
    EXPECT_FLOAT_EQ(location.Get<LocationFactorComponent>().Value, 0.5f);

    // A tutorial stops the clock: the time stands, the factor is still written every frame.
    location.Set<TickTimeComponent>(false);
    // A wrong value on purpose: the time does not move, so only a fresh write can bring the factor
    // back to 0.5.
    location.Replace<LocationFactorComponent>(0.9f);
    world.Frame(0.5f);
    EXPECT_EQ(Now(location), eng::DateTime(2023, 1, 1, 12, 0, 0));
    EXPECT_TRUE(published.empty());
    EXPECT_FLOAT_EQ(location.Get<LocationFactorComponent>().Value, 0.5f);

    location.Set<TickTimeComponent>(true);
    world.Frame(0.5f);
    // Exactly one entry, 72 in-game seconds after noon: the half second spent while stopped is not
    // made up for.
    EXPECT_EQ(published, std::vector<eng::DateTime>{eng::DateTime(2023, 1, 1, 12, 1, 12)});
}

TEST(ClockSystemsTest, WithoutLinkedLightsTheClockRunsButNoFactorIsWritten) {
    test::LocationWorld world;
    LocationEntity& location = Clock(world, {2023, 1, 1, 9, 0, 0}, 600, false);
    // The clock needs only its own components, so it still moves by 72 in-game seconds.
    world.Frame(0.5f);
    EXPECT_EQ(Now(location), eng::DateTime(2023, 1, 1, 9, 1, 12));
    EXPECT_FALSE(location.Has<LocationFactorComponent>());
}

TEST(ClockSystemsTest, TheStartedLocationRunsOneInGameDayInItsDayLength) {
    test::LocationWorld world;
    world.Start(test::TestLocation{}.Build()); // a 600 s day from 09:00 on 1 January 2023
    LocationEntity& location = *world.Location();
    // 18000 frames of 1/30 s make 600 s, one whole day of this location.
    world.Frames(600 * 30, 1.0f / 30);
    // The difference takes in the date, so 09:00 on the next day counts as 24 hours and not as 0.
    const double hours = (Now(location) - eng::DateTime(2023, 1, 1, 9, 0, 0)).TotalSeconds() / 3600;
    EXPECT_NEAR(hours, 24.0, 0.05); // within a frame's 0.04 in-game hours
}
