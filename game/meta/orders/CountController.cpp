/*
 * Builds a map from building id to order count when constructed, then answers reads, changes and
 * resets from that map alone. Nothing here writes a count back through the data manager.
 */
#include "game/meta/orders/CountController.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {
namespace {

// The static empty list gives callers a valid reference to loop over when there is no
// configuration.
const std::vector<BuildingsStateConfig>& Buildings(const LocationConfig* config) {
    static const std::vector<BuildingsStateConfig> none;
    return config && config->BuildingConfig() ? config->BuildingConfig()->Buildings() : none;
}

// The designer count, or 0 with an error line when it is negative.
int DefaultCount(const BuildingsStateConfig& building) {
    const int count = building.OrdersCountForBuildingByDefault();
    if (count >= 0) return count;
    eng::Log::Error("Buildings config: ordersCountForBuildingByDefault of {0} is {1}; it keeps no orders",
                    building.BuildingId(), count);
    return 0;
}

} // namespace

CountController::CountController(std::shared_ptr<const LocationConfig> locationConfig,
                                 std::shared_ptr<IDataManager> dataManager)
    : _locationConfig(std::move(locationConfig)), _dataManager(std::move(dataManager)) {
    // DefaultCount is evaluated as an argument, before GetInt runs, so a negative designer count
    // is logged even where a stored value wins.
    for (const BuildingsStateConfig& building : Buildings(_locationConfig.get()))
        _count[building.BuildingId()] =
            std::max(_dataManager->GetInt(building.BuildingId() + Suffix, DefaultCount(building)), 0);
}

int CountController::GetOrdersCountForBuilding(const std::string& id) const {
    const auto it = _count.find(id);
    return it == _count.end() ? 0 : it->second;
}

void CountController::SetCountForBuilding(const std::string& id, int count) {
    const auto it = _count.find(id);
    if (it == _count.end()) return;
    it->second = std::max(count, 0);
}

// Stored values are not consulted: a building that started from a stored 5 with a configured 2
// goes to 2.
void CountController::ResetToDefaults() {
    for (const BuildingsStateConfig& building : Buildings(_locationConfig.get()))
        _count[building.BuildingId()] = DefaultCount(building);
}

} // namespace game
