#include "game/meta/orders/CountController.h"

#include <algorithm>

namespace game {
namespace {

const std::vector<BuildingsStateConfig>& Buildings(const LocationConfig* config) {
    static const std::vector<BuildingsStateConfig> none;
    return config && config->BuildingConfig() ? config->BuildingConfig()->Buildings() : none;
}

} // namespace

CountController::CountController(std::shared_ptr<const LocationConfig> locationConfig,
                                 std::shared_ptr<IDataManager> dataManager)
    : _locationConfig(std::move(locationConfig)), _dataManager(std::move(dataManager)) {
    for (const BuildingsStateConfig& building : Buildings(_locationConfig.get()))
        _count[building.BuildingId()] =
            _dataManager->GetInt(building.BuildingId() + Suffix, building.OrdersCountForBuildingByDefault());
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

void CountController::ResetToDefaults() {
    for (const BuildingsStateConfig& building : Buildings(_locationConfig.get()))
        _count[building.BuildingId()] = building.OrdersCountForBuildingByDefault();
}

} // namespace game
