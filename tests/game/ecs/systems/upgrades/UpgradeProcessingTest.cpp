// A building's level change from its request to the new level, on a location world.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/ecs/contexts/Contexts.h"
#include "tests/support/LocationWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// An empty `max` or `title` leaves the component off altogether, which is how the tests get a
// building without an upper limit or without a name for the analytics event.
BuildingEntity& AddBuilding(test::LocationWorld& w, const std::string& key, int level, std::optional<int> max,
                            std::optional<std::string> title = "Sawmill") {
    BuildingEntity& b = *w.c.building.CreateEntity();
    b.Add<KeyComponent>(key);
    b.Add<UpgradeLevelComponent>(level);
    if (max) b.Add<MaxLevelComponent>(*max);
    if (title) b.Add<TitleComponent>(*title);
    return b;
}

int LevelOf(const BuildingEntity& b) { return b.Get<UpgradeLevelComponent>().Index; }

// Gives a default value for a parameter that was not sent, so a missing key shows up as a failed
// comparison and not as a null dereference.
eng::sdk::Value Param(const test::RecordingAnalyticsAdapter::Sent& e, const char* key) {
    const eng::sdk::Value* value = e.params.Find(key);
    return value ? *value : eng::sdk::Value{};
}

} // namespace

TEST(UpgradeProcessingTest, AnImmediateUpgradeLandsInTheSameFrameAndIsReportedOnce) {
    test::LocationWorld w;
    w.CreateLocation("location-1");
    BuildingEntity& sawmill = AddBuilding(w, "sawmill", 2, 5, "Big SAWMILL");
    w.RequestUpgrade("sawmill", true, +1);
    w.Frame(1.0f / 60);
    EXPECT_EQ(LevelOf(sawmill), 3);
    EXPECT_EQ(w.c.upgradeProcessor.Count(), 0) << "destroyed at the end of the frame";
    const auto sent = w.analytics->Named("building_upgrade");
    ASSERT_EQ(sent.size(), 1u);
    // The event carries the title in lower case, "Big SAWMILL" as "big sawmill", and not the
    // building's key. The level is the one reached, 3, not the 2 it started from.
    EXPECT_EQ(sent[0].params, (eng::sdk::ValueMap{{"location", std::string("location-1")},
                                                  {"building", std::string("big sawmill")},
                                                  {"building_level", 3}}));
    // The level sums of the same frame already have the new level.
    EXPECT_EQ(w.Location()->Get<SumOfMaxBuildingLevels>().Value, 5);
}

TEST(UpgradeProcessingTest, AChangeThatIsNotImmediateCompletesInTheFrameItsFactorReachesOne) {
    test::LocationWorld w;
    w.CreateLocation();
    BuildingEntity& sawmill = AddBuilding(w, "sawmill", 1, 5);
    w.RequestUpgrade("sawmill", false, +1);
    // 0.625 s x 0.2 = 0.125 a frame: complete in the 8th frame, not before.
    for (int frame = 1; frame <= 7; ++frame) {
        w.Frame(0.625f);
        // An assertion that ends the test, since after an early completion the processor read
        // below would no longer exist.
        ASSERT_EQ(LevelOf(sawmill), 1) << "frame " << frame;
    }
    // 7 x 0.125 = 0.875. The processor outlives its frames until the factor reaches 1, so it is
    // still the first and only entity here.
    EXPECT_FLOAT_EQ(w.c.upgradeProcessor.GetEntities()[0]->Get<UpgradeFactor>().Value, 0.875f);
    w.Frame(0.625f);
    EXPECT_EQ(LevelOf(sawmill), 2);
    EXPECT_EQ(w.c.upgradeProcessor.Count(), 0);
    EXPECT_EQ(w.analytics->Named("building_upgrade").size(), 1u);
}

TEST(UpgradeProcessingTest, ARefusedLevelIsAnErrorLineAndGivesBackThePowerAndTheRequirement) {
    struct Case {
        const char* name;
        int level;
        std::optional<int> max;
        int delta;
        std::string error;
    };
    // The refused level is the current one plus the delta: 0 - 1 = -1 and 5 + 1 = 6. The third
    // case shows that the lower bound of 0 holds even where there is no upper one.
    const std::vector<Case> cases = {
        {"down from 0", 0, 5, -1, "Not correct level -1 for sawmill"},
        {"up from the maximum", 5, 5, +1, "Not correct level 6 for sawmill"},
        {"below 0 without a maximum", 0, std::nullopt, -1, "Not correct level -1 for sawmill"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        // Declared before the world, so it is capturing while the world is built and is destroyed
        // after it.
        eng::test::LogCapture log;
        test::LocationWorld w;
        w.CreateLocation();
        BuildingEntity& sawmill = AddBuilding(w, "sawmill", t.level, t.max);
        // The upgrade needs 3 of the 5 free power. After the refusal both numbers must read as
        // before the request, or a failed upgrade would cost the player power or make the next one
        // free.
        sawmill.Add<UpgradeByPowerComponent>(3);
        sawmill.Add<FreePowerCountComponent>(5);
        w.RequestUpgrade("sawmill", true, t.delta);
        w.Frame(0.1f);
        EXPECT_EQ(LevelOf(sawmill), t.level);
        EXPECT_EQ(log.Errors(), 1u);
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, t.error));
        EXPECT_EQ(w.c.upgradeProcessor.Count(), 0);
        // A refused change is not reported as an upgrade.
        EXPECT_TRUE(w.analytics->events.empty());
        EXPECT_EQ(sawmill.Get<FreePowerCountComponent>().Value, 5);
        ASSERT_TRUE(sawmill.Has<UpgradeByPowerComponent>());
        EXPECT_EQ(sawmill.Get<UpgradeByPowerComponent>().Value, 3);
    }
}

TEST(UpgradeProcessingTest, WithoutAMaximumAnyLevelFromZeroUpIsTaken) {
    test::LocationWorld w;
    w.CreateLocation();
    BuildingEntity& shed = AddBuilding(w, "shed", 7, std::nullopt, std::nullopt);
    w.RequestUpgrade("shed", true, +3); // one step, whatever the size asked
    w.Frame(0.1f);
    // 7 + 1 = 8, not 10: only the direction of the +3 counts.
    EXPECT_EQ(LevelOf(shed), 8);
    const auto sent = w.analytics->Named("building_upgrade");
    // The event goes out for a building without a title as well.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Param(sent[0], "building"), eng::sdk::Value(std::string()));
}

TEST(UpgradeProcessingTest, TwoImmediateUpgradesOfOneFrameRaiseTheLevelTwice) {
    test::LocationWorld w;
    w.CreateLocation();
    BuildingEntity& sawmill = AddBuilding(w, "sawmill", 2, 5);
    sawmill.Add<UpgradeByPowerComponent>(3);
    // Each of the two upgrades takes its 3 power: 8 - 3 - 3 = 2.
    sawmill.Add<FreePowerCountComponent>(8);
    // Both requests are made before the frame runs, so one frame has to carry out two processors
    // for the same building.
    w.RequestUpgrade("sawmill", true, +1);
    w.RequestUpgrade("sawmill", true, +1);
    w.Frame(0.1f);
    EXPECT_EQ(LevelOf(sawmill), 4);
    EXPECT_EQ(sawmill.Get<FreePowerCountComponent>().Value, 2);
    const auto sent = w.analytics->Named("building_upgrade");
    ASSERT_EQ(sent.size(), 2u);
    // The second upgrade starts from the result of the first. If both had read the level 2, both
    // events would say 3 and the building would stop there.
    EXPECT_EQ(Param(sent[0], "building_level"), eng::sdk::Value(3));
    EXPECT_EQ(Param(sent[1], "building_level"), eng::sdk::Value(4));
}

TEST(UpgradeProcessingTest, AProcessorWhoseBuildingIsGoneIsDroppedWithAnErrorLine) {
    eng::test::LogCapture log;
    test::LocationWorld w;
    w.CreateLocation();
    BuildingEntity& sawmill = AddBuilding(w, "sawmill", 1, 5);
    // Not immediate, so that the processor is still under way after the first frame: 0.5 s x 0.2 =
    // 0.1 of its factor.
    w.RequestUpgrade("sawmill", false, +1);
    w.Frame(0.5f);
    sawmill.Set<DestroyComponent>(true);
    // Ten more frames of 0.1 would be enough to complete the change. A single error line over all
    // of them shows that the processor is dropped at once and not tried again each frame.
    // `sawmill` must not be used after this, as its entity has been destroyed.
    w.Frames(10, 0.5f);
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "No building with key sawmill"));
    EXPECT_EQ(w.c.upgradeProcessor.Count(), 0);
}

TEST(UpgradeProcessingTest, AProcessorWithoutADirectionWaitsForever) {
    test::LocationWorld w;
    w.CreateLocation();
    BuildingEntity& sawmill = AddBuilding(w, "sawmill", 1, 5);
    // Built by hand, because a request would give it a direction. It has a target, a factor and
    // the immediate flag, and nothing that says up or down.
    UpgradeProcessorEntity& processor = *w.c.upgradeProcessor.CreateEntity();
    processor.Add<TargetBuildingKey>("sawmill");
    processor.Add<UpgradeFactor>(0.0f);
    processor.Set<Immediately>(true);
    w.Frames(3, 0.5f);
    EXPECT_EQ(LevelOf(sawmill), 1);
    EXPECT_EQ(w.c.upgradeProcessor.Count(), 1);
    // The factor is filled to 1 and stays there over the three frames. A full factor alone neither
    // changes the level nor removes the processor.
    EXPECT_FLOAT_EQ(processor.Get<UpgradeFactor>().Value, 1);
}
