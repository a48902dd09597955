// The location's level sums and upgrade progress, on a location world.
#include <gtest/gtest.h>

#include "game/ecs/contexts/Contexts.h"
#include "tests/support/LocationWorld.h"

using namespace game;

namespace {

// `built` ends up as the `Visible` flag, which decides whether this building's level enters the
// current sum. `max` enters the maximum sum either way.
BuildingEntity& AddBuilding(test::LocationWorld& w, const std::string& key, int level, int max, bool built) {
    BuildingEntity& b = *w.c.building.CreateEntity();
    b.Add<KeyComponent>(key);
    b.Add<MaxLevelComponent>(max);
    b.Add<UpgradeLevelComponent>(level);
    b.Set<Visible>(built);
    return b;
}

struct Sums {
    int max;
    int current;
    float progress;
};

// Reads all three components without checking, so the location must already carry them. The last
// test therefore tests `Has` before its first call.
Sums Read(const test::LocationWorld& w) {
    const LocationEntity& l = *w.Location();
    return {l.Get<SumOfMaxBuildingLevels>().Value, l.Get<SumOfCurrentBuildingLevels>().Value,
            l.Get<LocationBuildingsUpgradeProgress>().Value};
}

} // namespace

TEST(LevelSumsTest, MaximaCountEveryBuildingAndLevelsOnlyTheBuiltOnes) {
    test::LocationWorld w;
    w.CreateLocation();
    AddBuilding(w, "a", 2, 5, true);
    AddBuilding(w, "b", 1, 5, true);
    AddBuilding(w, "c", 0, 3, false);
    w.Frame(0);
    const Sums s = Read(w);
    // 5 + 5 + 3 = 13, with the unbuilt "c" included. The current sum is 2 + 1 = 3, from "a" and
    // "b" alone.
    EXPECT_EQ(s.max, 13);
    EXPECT_EQ(s.current, 3);
    EXPECT_FLOAT_EQ(s.progress, 3.0f / 13);
}

TEST(LevelSumsTest, ALevelChangeIsInTheSumsInItsFrameAVisibilityChangeAloneIsNot) {
    test::LocationWorld w;
    w.CreateLocation();
    BuildingEntity& a = AddBuilding(w, "a", 2, 5, true);
    BuildingEntity& b = AddBuilding(w, "b", 1, 5, false);
    w.Frame(0);
    EXPECT_EQ(Read(w).current, 2);

    b.Set<Visible>(true); // built without a level change: counted only at the next one
    w.Frame(0);
    EXPECT_EQ(Read(w).current, 2);

    // Two changes in one frame: one recomputation that has both.
    w.RequestUpgrade("a", true, +1);
    // "a" goes from 2 to 3 by request and "b" from 1 to 2 directly. "b" is visible by now, so the
    // sum is 3 + 2 = 5 of 10, which is the 0.5 below.
    b.Replace<UpgradeLevelComponent>(2);
    w.Frame(0);
    EXPECT_EQ(Read(w).current, 5);
    EXPECT_EQ(a.Get<UpgradeLevelComponent>().Index, 3);
    EXPECT_FLOAT_EQ(Read(w).progress, 0.5f);
}

TEST(LevelSumsTest, NoMaximumLevelsGiveNoProgress) {
    test::LocationWorld w;
    w.CreateLocation();
    // No `MaxLevelComponent` here, so no maximum sum is written in the first frame.
    BuildingEntity& b = *w.c.building.CreateEntity();
    b.Add<UpgradeLevelComponent>(2);
    b.Set<Visible>(true);
    w.Frame(0);
    EXPECT_FALSE(w.Location()->Has<SumOfMaxBuildingLevels>());
    // Put in by hand to reach the case of a zero divisor: the current sum is 2, and the progress
    // must come out as 0.
    w.Location()->Replace<SumOfMaxBuildingLevels>(0);
    w.Frame(0);
    EXPECT_EQ(Read(w).current, 2);
    EXPECT_EQ(Read(w).progress, 0);
}
