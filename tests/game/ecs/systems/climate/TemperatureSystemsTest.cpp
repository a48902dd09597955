// The settlement's temperature over the day and the furnace's burn mode, on a location world pumped
// frame by frame; the gap warning of the location start-up.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/systems/temperature/TemperatureSystems.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/location/buildings/TemperatureService.h"
#include "tests/game/location/startup/TestLocation.h"
#include "tests/support/FakeWalkers.h"
#include "tests/support/LocationWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// Bounds are minutes of the day, the start included and the end not. A start above the end wraps
// past midnight: Period(1320, 360) holds 22:00 up to, but not including, 06:00. The three
// temperatures belong to the burn modes, t0 being the one used without a furnace mode.
TemperatureConfig Period(int start, int end, float t0, float t1 = 0, float t2 = 0) {
    TemperatureConfig period;
    period.minuteStart = start;
    period.minuteEnd = end;
    period.t0 = t0;
    period.t1 = t1;
    period.t2 = t2;
    // Kept 100 degrees away from t0, so that a system reading it by mistake would miss the
    // expected value by far.
    period.t0w = t0 - 100; // never used
    return period;
}

std::shared_ptr<const TemperatureConfigSO> Table(std::vector<TemperatureConfig> periods) {
    auto table = std::make_shared<TemperatureConfigSO>();
    table->temperatures = std::move(periods);
    return table;
}

// A location whose clock stands at hh:mm (no tick), with the table in force.
LocationEntity& Location(test::LocationWorld& world, int hour, int minute,
                         std::shared_ptr<const TemperatureConfigSO> table) {
    LocationEntity& location = world.CreateLocation();
    // The 59 seconds make rounding visible: 05:59:59 must count as minute 359, while rounding up
    // would give 360 and pick the next period.
    location.Add<CurrentTimeComponent>(eng::DateTime(2023, 1, 1, hour, minute, 59));
    location.Add<TemperatureConfigComponent>(std::move(table));
    return location;
}

// An empty result means the component was never set, which a plain float could not tell apart from
// 0 degrees.
std::optional<float> TemperatureOf(const LocationEntity& location) {
    if (!location.Has<Temperature>()) return std::nullopt;
    return location.Get<Temperature>().Value;
}

} // namespace

TEST(TemperatureSystemsTest, TheClockMinutePicksTheFirstPeriodThatHoldsIt) {
    const auto dayAndNight = Table({Period(0, 360, -30), Period(360, 1440, -10)});
    // From 22:00 to 06:00: 23:00 is minute 1380 and 01:40 is minute 100, both inside, while 12:00
    // is minute 720 and outside.
    const auto acrossMidnight = Table({Period(1320, 360, -25)});
    // Minute 600 is 10:00. Equal bounds must not be taken for a wrap around the whole day.
    const auto empty = Table({Period(600, 600, 5)});
    const auto overlapping = Table({Period(0, 1440, 1), Period(0, 1440, 2)});
    struct Case {
        const char* name;
        std::shared_ptr<const TemperatureConfigSO> table;
        int hour, minute;
        std::optional<float> expected;
    };
    const std::vector<Case> cases = {
        {"05:59 (seconds dropped) is still night", dayAndNight, 5, 59, -30},
        {"06:00 starts the day", dayAndNight, 6, 0, -10},
        {"23:59 is the last minute of the day", dayAndNight, 23, 59, -10},
        {"23:00 is inside a period across midnight", acrossMidnight, 23, 0, -25},
        {"01:40 is inside it too", acrossMidnight, 1, 40, -25},
        {"12:00 is not, and nothing is set", acrossMidnight, 12, 0, std::nullopt},
        {"a period whose start is its end holds no minute", empty, 10, 0, std::nullopt},
        {"the first of two periods that hold the minute counts", overlapping, 12, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world per case matters, since a location keeps its last temperature when no
        // period matches and an earlier case would otherwise leak into one that expects nothing.
        test::LocationWorld world;
        LocationEntity& location = Location(world, c.hour, c.minute, c.table);
        world.Frame(0);
        EXPECT_EQ(TemperatureOf(location), c.expected);
    }
}

TEST(TemperatureSystemsTest, TheBurnModeSelectsTheCalmTemperatureOfItsMode) {
    // One period for the whole day, so the burn mode alone decides between t0, t1 and t2.
    const auto table = Table({Period(0, 1440, -20, -5, 8)});
    struct Case {
        std::optional<FurnaceMode> mode;
        float expected;
    };
    for (const Case& c : {Case{std::nullopt, -20}, Case{FurnaceMode::None, -20}, Case{FurnaceMode::Mode1, -5},
                          Case{FurnaceMode::Mode2, 8}}) {
        test::LocationWorld world;
        LocationEntity& location = Location(world, 12, 0, table);
        // Without the component the system has to fall back to the same temperature as for None.
        if (c.mode) location.Add<ActualBurnModeComponent>(*c.mode);
        world.Frame(0);
        EXPECT_EQ(TemperatureOf(location), c.expected);
    }
}

TEST(TemperatureSystemsTest, AMinuteOutsideTheTableKeepsTheLastTemperature) {
    test::LocationWorld world;
    LocationEntity& location = Location(world, 5, 0, Table({Period(0, 360, -30)}));
    location.Add<DayDurationComponent>(24.0f); // one in-game hour per real second
    location.Set<TickTimeComponent>(true);
    world.Frame(0);
    // The temperature has to exist before the clock leaves the table, or the later check would say
    // nothing about keeping it.
    ASSERT_EQ(TemperatureOf(location), -30);
    // Two seconds move the clock from 05:00:59 to 07:00:59, minute 420, beyond the period's end at
    // 360.
    world.Frame(2); // 07:00, no period
    EXPECT_EQ(location.Get<CurrentTimeComponent>().Value.Hour(), 7);
    EXPECT_EQ(TemperatureOf(location), -30);
}

TEST(TemperatureSystemsTest, TheProviderGetsTheWholeDegreesOnlyWhenTheyChange) {
    struct Case {
        float temperature;
        int expected;
    };
    // The fraction is cut off towards zero, not rounded down: -12.7 becomes -12 where a floor
    // would give -13, and -0.5 becomes 0.
    for (const Case& c : {Case{-12.7f, -12}, Case{3.9f, 3}, Case{-0.5f, 0}}) {
        SCOPED_TRACE(c.temperature);
        test::LocationWorld world;
        LocationEntity& location = Location(world, 12, 0, Table({Period(0, 1440, c.temperature)}));
        auto provider = std::make_shared<TemperatureService>();
        // A starting value unlike any expected one, so the first hand-over is a visible change.
        // Without it a result of 0 might go unnoticed.
        provider->SetTemperature(99);
        location.Add<TemperatureLink>(provider);
        // The subscription delivers the current 99 at once, which is why the expected list begins
        // with it.
        std::vector<int> seen;
        auto subscription = provider->Temperature().Subscribe([&](int value) { seen.push_back(value); });
        world.Frames(3, 0);
        EXPECT_EQ(provider->Temperature().Value(), c.expected);
        EXPECT_EQ(seen, (std::vector<int>{99, c.expected})) << "handed over once, not every frame";
    }
}

TEST(TemperatureSystemsTest, TheTemperatureIsWrittenWhenItChangesAndForColonistsWhoJoin) {
    test::LocationWorld world;
    // The clock starts at 12:00:59, minute 720, which belongs to the second period because the
    // first excludes its end. That gives -35 until midnight.
    LocationEntity& location = Location(world, 12, 0, Table({Period(0, 720, -10), Period(720, 1440, -35)}));
    location.Add<DayDurationComponent>(24.0f); // one in-game hour per real second
    location.Set<TickTimeComponent>(true);
    // The first write may arrive as an added component and later ones as replaced, so both signals
    // feed one counter. Each handler filters by component index, as the signals fire for the
    // location's other components too.
    int writes = 0;
    const eng::Connection replaced =
        location.OnComponentReplaced().Connect([&](eng::ecs::Entity&, int index, void*, void*) {
            writes += index == LocationComponentsLookup::Temperature;
        });
    const eng::Connection added =
        location.OnComponentAdded().Connect([&](eng::ecs::Entity&, int index, void*) {
            writes += index == LocationComponentsLookup::Temperature;
        });
    const test::Walker first = test::SpawnColonist(world);
    world.Frames(5, 0);
    EXPECT_EQ(writes, 1) << "unchanged, it is not written again";
    EXPECT_EQ(first.stats->Get<TemperatureComponent>().Value, -35);

    // The location's value stays -35, yet a second write is expected: colonists take their
    // temperature when the location's is written, so without it the newcomer would keep the value
    // it was spawned with.
    const test::Walker late = test::SpawnColonist(world);
    world.Frame(0);
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(late.stats->Get<TemperatureComponent>().Value, -35) << "a colonist who joins takes it at once";
    world.Frames(3, 0);
    EXPECT_EQ(writes, 2);

    // Twelve seconds are twelve in-game hours, from 12:00:59 to 00:00:59. Minute 0 falls in the
    // first period, so the value changes to -10 and is written once more.
    world.Frame(12.0f); // past midnight
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(first.stats->Get<TemperatureComponent>().Value, -10);
}

TEST(TemperatureSystemsTest, UncoveredMinutesAreTheDaysMinutesNoPeriodHolds) {
    struct Case {
        const char* name;
        std::vector<TemperatureConfig> periods;
        const char* expected;
    };
    // Gaps are the complement of the periods within minutes 0 to 1440, printed in order of time.
    // With periods 60-120 and 200-1380 the rest is 0-60, 120-200 and 1380-1440; minute 200 prints
    // as 03:20 and the end of the day as 24:00, not 00:00.
    const std::vector<Case> cases = {
        {"the whole day in two periods", {Period(1320, 360, 0), Period(360, 1320, 0)}, ""},
        {"a gap in the afternoon", {Period(0, 720, 0), Period(780, 1440, 0)}, "12:00-13:00"},
        {"a period across midnight leaves the day", {Period(1320, 360, 0)}, "06:00-22:00"},
        {"two gaps, the last running to midnight",
         {Period(60, 120, 0), Period(200, 1380, 0)},
         "00:00-01:00, 02:00-03:20, 23:00-24:00"},
        {"no period at all", {}, "00:00-24:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatMinuteRanges(UncoveredMinutes(*Table(c.periods))), c.expected);
    }
}

TEST(TemperatureSystemsTest, TheStartUpWarnsOnceOfATableWithAGapNamingTheLocationAndTheMinutes) {
    // Capture starts before the world does, because the warning is logged during start-up.
    eng::test::LogCapture log;
    test::TestLocation config;
    auto furnace = test::Furnace({"stoker"}, {0, 1});
    // Both levels share one table with a gap; it is named once.
    const auto table =
        std::make_shared<TemperatureConfigSO>(*Table({Period(0, 720, -30), Period(780, 1440, -10)}));
    // Table returns a pointer to const, so a mutable copy was made for the references. Every level
    // must point at that one object, since the single warning depends on the table being shared.
    for (auto& state : furnace->upgrades)
        state.temperatures = AssetRef<TemperatureConfigSO>(table);
    config.buildings.front().furnaceStateConfig = AssetRef<FurnaceStateConfig>(furnace);
    test::LocationWorld world;
    world.Start(config.Build());
    EXPECT_EQ(log.Warnings(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning,
                        "Location test-location: the temperature table of furnace-0 leaves "
                        "12:00-13:00 uncovered"));
}

// The counterpart of the test above: the unchanged test location logs no warning at all, so the
// one counted there comes from the gap.
TEST(TemperatureSystemsTest, TablesThatCoverTheDayAreNotWarnedOf) {
    eng::test::LogCapture log;
    test::LocationWorld world;
    world.Start(test::TestLocation{}.Build());
    EXPECT_EQ(log.Warnings(), 0u);
}
