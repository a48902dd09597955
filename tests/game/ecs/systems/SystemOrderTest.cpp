// The frame's order: every system present runs in its feature and in its place of the simulation's
// table, and the features run in the table's order with the destroy system last.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/LocationWorld.h"

using namespace game;

namespace {

// The whole simulation, feature by feature, each system in its place.
const std::vector<std::pair<std::string, std::vector<std::string>>>& Table() {
    // Built once and returned by reference, so begin() and end() taken from separate calls belong
    // to the same vector. Rows stand in feature order and the names inside a row in running order.
    // They are compared as plain text with what the world reports, so renaming, moving or adding a
    // system means editing its row here too.
    static const std::vector<std::pair<std::string, std::vector<std::string>>> table = {
        {"TaskRequestFeature",
         {"BuildingUpgradeSystem", "CreateNewColonistByNewPlaceSystem", "AssignColonistByManufactureSystem",
          "AssignColonistByBedSystem", "IncreaseColonistSatietySystem"}},
        {"UpgradeProcessingFeature",
         {"InitializeUpgradeRequestSystem", "TickUpgradeSystem", "ApplyUpgradeLevelSystem"}},
        {"TimeCalculationFeature", {"TickDayTimeSystem", "CalculateDayFactorSystem"}},
        {"CalculateLocationStarsFeature",
         {"CalculateMaxLevelsCountFromLocation", "CalculateActualLevelsCountFromLocation",
          "CalculateProgressFactorByUpgrades"}},
        {"TemperatureCalculationFeature", {"TemperatureCalculateSystem", "TemperatureApplySystem"}},
        {"LocationLightFeature", {"ApplyLightConfigsSystem"}},
        {"LocationEnergyFeature", {"DecrementEnergyUsageSystem", "EnergyFromBufferCopySystem"}},
        {"BuildingFeatures",
         {"ApplyActualManufactureConfigByLevel", "MarkVisibleBuildingManufacturesSystem",
          "ApplyActualFurnaceConfigByModeChange", "ApplyActualFurnaceConfigByLevelChange",
          "CalculateActualBurnModeSystem", "SetFurnaceBuildingUpgradeCostSystem",
          "SetHostelBuildingUpgradeCostSystem", "SetManufactureBuildingUpgradeCostSystem"}},
        {"HostelVisibilityFeature",
         {"MarkVisibleBedSystem", "MarkVisibleThingsHostelSystem",
          "MarkVisibleThingsBuildingManufactureSystem"}},
        {"UpgradeBuildingStateFeature",
         {"SetLevelUpBuildingConditionSystem", "MarkBuildFullyUpgradeSystem",
          "MarkBuildReadyForUpgradeSystem", "CheckSimpleManufactureCanBeUpgradeByPowerSystem",
          "CheckSimpleManufactureCanBeUpgradeSystemByLevel", "ProcessBuildAnimationOnChangeVisibilitySystem",
          "ProcessBuildAnimationOnAddViewHandlerSystem", "ProcessRecalculatePowerBetweenSameClassBuildings",
          "ProcessReadyToUpgradeAnimationSystem", "ProcessUpgradeAnimationSystem"}},
        {"Qwe", {"ApplyLevelFeature", "ApplyMaxLevelFeature"}},
        {"ManufactureFeatures",
         {"ApplyWorkConfigSystem", "CreateManufactureProcessorSystem",
          "UpdateWorldIdManufactureProcessorSystem", "MarkProcessorsAsWorked", "MarkManufactureAsReadySystem",
          "PutResourcesToBufferFromManufactureExecuteSystem", "MarkManufactureReadyToProcessSystem",
          "StartProcessManufactureSystem", "ResourceProductionCalculationSystem"}},
        {"ManufactureViewFeature", {"SendVisibleManufactureEventSystem", "AffectViewVisibleSystem"}},
        {"ElementsVisibilityFeature",
         {"AffectThingVisibilityOnHandlerAdd", "AffectBedVisibilityOnHandlerAdd",
          "AffectThingVisibilityOnVisibilityChange", "AffectBedVisibilityOnVisibilityChange"}},
        {"GameResourceGenerationFeature",
         {"StartIterationResourceProcessing", "CalculateResourceProcessingFactorSystem",
          "IncrementResourceCountSystem"}},
        {"AgentFeatures",
         {"AgentApplyMaxSpeedSystem", "RemoveDestinationSystem", "StartAgentMotionToDestinationSystem",
          "AgentFollowNavMeshSystem", "RemoveNavMeshDestinationSystem"}},
        {"ColonistFeatures",
         {"ColonistFollowAgentSystem", "AgentVelocityApplyByNavigationSystem", "PositionApplySystem",
          "RotationApplySystem"}},
        {"ColonistStatsFeature", {"ColonistTemperatureSystem"}},
        {"ColonistAffectorFeature",
         {"CheckColonistFrozenSystem", "CheckColonistStarvingSystem", "CheckColonistCriticalStarvingSystem",
          "ColonistAffectMovementSystem", "ColonistAffectManufactureSystem"}},
        {"ColonistStatusFeature", {"ColonistFrozenAffectorSystem", "ColonistStarvingAffectorSystem"}},
        {"BearFeatures", {"BearFollowAgentSystem", "BearPositionApplySystem", "BearRotationApplySystem"}},
        {"PreDestroyManufactureFeatures", {"DestroyManufactureProcessorSystem"}},
    };
    return table;
}

// Flattens the table into the form the world reports, feature and system joined by a slash, such
// as "TimeCalculationFeature/TickDayTimeSystem". The position in the result is the system's rank
// in the frame.
std::vector<std::string> FullOrder() {
    std::vector<std::string> order;
    for (const auto& [feature, systems] : Table())
        for (const std::string& system : systems)
            order.push_back(feature + "/" + system);
    // This system belongs to no feature, so its entry has no slash, and it takes the last rank.
    order.emplace_back("DestroySystem");
    return order;
}

} // namespace

// Checks order but not completeness: a system of the table that the world lacks leaves a gap in
// the ranks and is accepted. The next test covers completeness.
TEST(SystemOrderTest, EverySystemPresentRunsInItsFeatureAndPlace) {
    test::LocationWorld world;
    world.Initialize();
    const std::vector<std::string> actual = world.ecs->SystemOrder();
    const std::vector<std::string> full = FullOrder();

    // Each system present is in the table, after the one before it: a system added to the wrong
    // feature, or in the wrong place of its feature, breaks the chain.
    long previous = -1;
    // The start value of -1 lies below the first rank, 0, so any first entry passes. Ranks 0, 1, 4
    // then pass in spite of the gap, while 0, 4, 1 fails at the third entry.
    for (const std::string& entry : actual) {
        const auto found = std::find(full.begin(), full.end(), entry);
        // Has to stop the test: for an unknown entry the iterator is end(), and the rank taken
        // from it would be one past the table and spoil the comparisons after it.
        ASSERT_NE(found, full.end()) << entry << " is not in the simulation's order";
        const long at = found - full.begin();
        // Strictly greater, so an entry reported twice fails as well: find returns the same rank
        // both times.
        EXPECT_GT(at, previous) << entry << " runs too early";
        // Moves on even after a failure, so each entry is judged against its direct neighbour.
        // With ranks 5, 2, 3 only the 2 is reported.
        previous = at;
    }
    // With no entries the loop above would pass without checking anything, and back() on an empty
    // vector is undefined, so this stops the test first.
    ASSERT_FALSE(actual.empty());
    EXPECT_EQ(actual.back(), "DestroySystem");
}

// Demands the whole row for each feature named here: a system that is missing, extra or out of
// place fails.
TEST(SystemOrderTest, TheBuiltFeaturesHoldAllTheirSystems) {
    test::LocationWorld world;
    world.Initialize();
    const std::vector<std::string> actual = world.ecs->SystemOrder();
    // The order of this list has no meaning, as each name is looked up in the table.
    // ManufactureViewFeature has a row in the table but is not listed, so only the order test
    // above looks at its systems.
    for (const char* feature : {"TaskRequestFeature",
                                "UpgradeProcessingFeature",
                                "TimeCalculationFeature",
                                "CalculateLocationStarsFeature",
                                "LocationEnergyFeature",
                                "BuildingFeatures",
                                "HostelVisibilityFeature",
                                "UpgradeBuildingStateFeature",
                                "Qwe",
                                "ManufactureFeatures",
                                "ElementsVisibilityFeature",
                                "GameResourceGenerationFeature",
                                "TemperatureCalculationFeature",
                                "LocationLightFeature",
                                "AgentFeatures",
                                "ColonistFeatures",
                                "ColonistStatsFeature",
                                "ColonistAffectorFeature",
                                "ColonistStatusFeature",
                                "BearFeatures",
                                "PreDestroyManufactureFeatures"}) {
        // Adds the feature's name to the failures below, which would otherwise show only lists of
        // systems.
        SCOPED_TRACE(feature);
        const auto row =
            std::find_if(Table().begin(), Table().end(), [&](const auto& r) { return r.first == feature; });
        // Guards the uses of row below, since a name without a row in the table would give end(),
        // which must not be dereferenced.
        ASSERT_NE(row, Table().end());
        std::vector<std::string> present;
        // rfind with position 0 matches only at the start of the entry, and the slash makes the
        // whole feature name count. The part after the slash is kept: for "Qwe/ApplyLevelFeature"
        // the first 4 characters are cut.
        for (const std::string& entry : actual)
            if (entry.rfind(std::string(feature) + "/", 0) == 0)
                present.push_back(entry.substr(row->first.size() + 1));
        // Compares contents and order in one step, because the entries were gathered in the order
        // they run.
        EXPECT_EQ(present, row->second);
    }
}
