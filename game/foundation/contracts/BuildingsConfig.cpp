/*
 * Derives lookups by building from the entries of the building list, picking those whose asset
 * reference of the wanted kind is set. The id sets come back sorted and without duplicates, while
 * the collections by id keep list order and repeats. The four collection getters share one
 * template and differ only in the reference they point it at.
 */
#include "game/foundation/contracts/BuildingsConfig.h"

namespace game {

// The pointers are borrowed from this entry's references, so they must not outlive the assets
// those hold.
std::vector<const BaseBuildingConfig*> BuildingsStateConfig::BaseConfigs() const {
    std::vector<const BaseBuildingConfig*> configs;
    if (manufactureConfig) configs.push_back(manufactureConfig.Get());
    if (furnaceStateConfig) configs.push_back(furnaceStateConfig.Get());
    if (hostelConfig) configs.push_back(hostelConfig.Get());
    return configs;
}

std::set<std::string> BuildingsConfig::Furnaces() const {
    std::set<std::string> ids;
    for (const BuildingsStateConfig& building : _buildings)
        if (building.furnaceStateConfig) ids.insert(building.BuildingId());
    return ids;
}

std::set<std::string> BuildingsConfig::Hostels() const {
    std::set<std::string> ids;
    for (const BuildingsStateConfig& building : _buildings)
        if (building.hostelConfig) ids.insert(building.BuildingId());
    return ids;
}

namespace {
// The member pointer chooses which reference of each entry is read. Shared() hands over joint
// ownership, so the result stays usable after the building list is gone. If two entries share an
// id, both are added and Find returns the earlier.
template <typename Config>
BuildingConfigsById<Config> Collect(const std::vector<BuildingsStateConfig>& buildings,
                                    AssetRef<Config> BuildingsStateConfig::*member) {
    BuildingConfigsById<Config> configs;
    for (const BuildingsStateConfig& building : buildings)
        if (const AssetRef<Config>& ref = building.*member) configs.Add(building.BuildingId(), ref.Shared());
    return configs;
}
} // namespace

BuildingConfigsById<FurnaceStateConfig> BuildingsConfig::FurnaceConfigs() const {
    return Collect(_buildings, &BuildingsStateConfig::furnaceStateConfig);
}
BuildingConfigsById<SimpleManufactureConfig> BuildingsConfig::ManufactureConfigs() const {
    return Collect(_buildings, &BuildingsStateConfig::manufactureConfig);
}
BuildingConfigsById<SimpleHostelConfig> BuildingsConfig::HostelConfigs() const {
    return Collect(_buildings, &BuildingsStateConfig::hostelConfig);
}
BuildingConfigsById<KitchenConfig> BuildingsConfig::KitchenConfigs() const {
    return Collect(_buildings, &BuildingsStateConfig::kitchenConfig);
}

} // namespace game
