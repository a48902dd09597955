/*
 * Divides the location's sum of current building levels by its sum of maximum levels and stores
 * the quotient as its upgrade progress. GetTrigger wakes the system when either sum is written.
 * Filter holds it back until both exist, and Execute then does the division.
 */
#include "game/ecs/systems/stars/CalculateProgressFactorByUpgrades.h"

namespace game {

std::unique_ptr<eng::ecs::Collector>
CalculateProgressFactorByUpgrades::GetTrigger(LocationContext& location) {
    // Either sum: a collector over the two groups, each collecting what joins it (a replace counts).
    return std::make_unique<eng::ecs::Collector>(std::vector<eng::ecs::Collector::Trigger>{
        {&location.GetGroup(LocationMatcher::SumOfMaxBuildingLevels()), eng::ecs::GroupEvent::Added},
        {&location.GetGroup(LocationMatcher::SumOfCurrentBuildingLevels()), eng::ecs::GroupEvent::Added}});
}

// Execute reads both sums without checking for them, so this test is its precondition.
bool CalculateProgressFactorByUpgrades::Filter(LocationEntity& location) {
    return location.Has<SumOfMaxBuildingLevels>() && location.Has<SumOfCurrentBuildingLevels>();
}

void CalculateProgressFactorByUpgrades::Execute(const std::vector<LocationEntity*>& locations) {
    for (LocationEntity* location : locations) {
        const int max = location->Get<SumOfMaxBuildingLevels>().Value;
        const int current = location->Get<SumOfCurrentBuildingLevels>().Value;
        // The casts keep the fraction: 3 of 12 gives 0.25, where integer division would give 0.
        // The test on max also keeps a zero out of the divisor.
        const float factor = max >= 1 ? static_cast<float>(current) / static_cast<float>(max) : 0.0f;
        location->Replace<LocationBuildingsUpgradeProgress>(factor);
    }
}

} // namespace game
