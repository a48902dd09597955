/*
 * Works out what changes for a building between two levels: colonists, manufacture places, things,
 * production and temperature. The key is looked up among the hostels, manufactures and furnaces,
 * and each config found fills its own part of the result, so an unknown key gives an empty delta.
 * Item changes are set differences through Added, while production changes go through the
 * ResourceUpgradeInfo records and Approximately.
 */
#include "game/location/buildings/DeltaBuildingLevelCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace game {
namespace {

// Items of the next set that the current one lacks, in the next set's order.
std::vector<std::string> Added(const std::set<std::string>& current, const std::set<std::string>& next) {
    // Items that only the current set has are not reported, so going to a level with fewer items
    // yields an empty list.
    std::vector<std::string> added;
    for (const std::string& item : next)
        if (!current.contains(item)) added.push_back(item);
    return added;
}

ResourceUpgradeInfo FromUsage(float processTime, const ResourceUsageInfo& usage) {
    ResourceUpgradeInfo info;
    // Marked as present even when the count is 0: HasValue tells that an entry exists, not that it
    // yields something.
    info.HasValue = true;
    info.Duration = processTime;
    info.ResourceKey = usage.ResourceKey;
    info.Income = static_cast<float>(usage.ResourcesCount);
    return info;
}

} // namespace

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger magnitude: 100 and 100.00005 are equal (0.00005
    // against 0.0001), 1 and 1.00001 are not. The tiny floor is needed for two zeros, where the
    // relative part is 0 and the strict comparison would fail.
    return std::fabs(b - a) < std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8);
}

ResourceUpgradeInfo::ResourceUpgradeInfo(const ResourceUpgradeInfo& current,
                                         const ResourceUpgradeInfo& next) {
    // Only fields that differ are filled, and HasValue becomes true when at least one does. The
    // key is the new one, the numbers are differences: duration 10 to 8 gives -2, income 2 to 3
    // gives 1. An unchanged key is left at its default, so the name must be read from the level
    // records.
    if (current.ResourceKey != next.ResourceKey) {
        ResourceKey = next.ResourceKey;
        HasValue = true;
    }
    if (!Approximately(current.Duration, next.Duration)) {
        Duration = next.Duration - current.Duration;
        HasValue = true;
    }
    if (!Approximately(current.Income, next.Income)) {
        Income = next.Income - current.Income;
        HasValue = true;
    }
}

ResourceUpgradeInfo ResourceUpgradeInfo::FirstNeeded(const ActualResourceProcessConfig& process) {
    return process.neededResource.empty() ? ResourceUpgradeInfo{}
                                          : FromUsage(process.processTime, process.neededResource.front());
}

ResourceUpgradeInfo ResourceUpgradeInfo::FirstOut(const ActualResourceProcessConfig& process) {
    return process.outResource.empty() ? ResourceUpgradeInfo{}
                                       : FromUsage(process.processTime, process.outResource.front());
}

DeltaBuildingLevelCalculator::DeltaBuildingLevelCalculator(std::shared_ptr<IEcsContext> ecsContext,
                                                           std::shared_ptr<const LocationConfig> config)
    : _ecsContext(std::move(ecsContext)), _config(std::move(config)) {}

DeltaLevelInfo DeltaBuildingLevelCalculator::CalculateDelta(const std::string& key, int fromLevel,
                                                            int toLevel) const {
    DeltaLevelInfo delta;
    const BuildingsConfig* buildings = _config ? _config->BuildingConfig() : nullptr;
    if (!buildings) return delta;
    const auto hostels = buildings->HostelConfigs();
    const auto manufactures = buildings->ManufactureConfigs();
    const auto furnaces = buildings->FurnaceConfigs();
    const SimpleHostelConfig* hostel = hostels.Find(key);
    const SimpleManufactureConfig* manufacture = manufactures.Find(key);
    const FurnaceStateConfig* furnace = furnaces.Find(key);

    if (hostel) {
        const std::set<std::string> from = hostel->AvailableItems(fromLevel);
        const std::set<std::string> to = hostel->AvailableItems(toLevel);
        // Counts beds that are available at the target level but not at the starting one: with a
        // available before, a, b and c after, and beds a and b, the result is 1.
        delta.DeltaColonists = static_cast<int>(
            std::count_if(hostel->beds.begin(), hostel->beds.end(),
                          [&](const std::string& bed) { return !from.contains(bed) && to.contains(bed); }));
    }
    if (manufacture) {
        const std::vector<std::string> added =
            Added(manufacture->AvailableItems(fromLevel), manufacture->AvailableItems(toLevel));
        const auto& manufacturers = ResourceManufacturerContextOf(_ecsContext->Contexts());
        // An added item counts as a place only if the manufacturer context has an entity under its
        // key, so this number depends on the running location as well as on the config.
        delta.DeltaManufacturePlaces =
            static_cast<int>(std::count_if(added.begin(), added.end(), [&](const std::string& item) {
                return GetEntityWithKey(manufacturers, item) != nullptr;
            }));
    }
    // A key found in both configs is treated as a manufacture here, and the hostel's things are
    // not looked at. Added items that are not listed as things are dropped.
    if (const IThingsConfig* things = manufacture ? static_cast<const IThingsConfig*>(manufacture) : hostel) {
        const std::set<std::string> from =
            manufacture ? manufacture->AvailableItems(fromLevel) : hostel->AvailableItems(fromLevel);
        const std::set<std::string> to =
            manufacture ? manufacture->AvailableItems(toLevel) : hostel->AvailableItems(toLevel);
        for (const std::string& item : Added(from, to))
            if (std::find(things->Things().begin(), things->Things().end(), item) != things->Things().end())
                delta.DeltaThings.push_back(item);
    }

    const ActualResourceProcessConfig* current = nullptr;
    const ActualResourceProcessConfig* next = nullptr;
    if (manufacture) {
        current = manufacture->ActualResourceProcessConfig(fromLevel);
        next = manufacture->ActualResourceProcessConfig(toLevel);
    } else if (furnace) {
        // Both levels are read in mode None, so the mode the furnace is burning in now does not
        // affect the comparison.
        current = furnace->ActualResourceProcessConfig(fromLevel, FurnaceMode::None);
        next = furnace->ActualResourceProcessConfig(toLevel, FurnaceMode::None);
    }
    // Needs a process at both levels. The record is added even when neither process has an output.
    if (current && next) {
        ManufactureUpgradeInfo production;
        production.CurrentLevel = ResourceUpgradeInfo::FirstOut(*current);
        production.NextLevel = ResourceUpgradeInfo::FirstOut(*next);
        // A difference needs an output on both sides; with one side only, Delta is a copy of that
        // side's record.
        if (production.CurrentLevel.HasValue && production.NextLevel.HasValue)
            production.Delta = ResourceUpgradeInfo(production.CurrentLevel, production.NextLevel);
        else if (production.CurrentLevel.HasValue)
            production.Delta = production.CurrentLevel;
        else if (production.NextLevel.HasValue)
            production.Delta = production.NextLevel;
        delta.ManufactureUpgradeInfo.push_back(production);
    }

    if (furnace) {
        // Takes t1 of the table's first row, or 0 when the level has no state, no table or no
        // rows. Going from no table to a first t1 of 5 therefore gives a delta of 5.
        const auto firstWarmTemperature = [furnace](int level) {
            const FurnaceStateConfig::LevelUpgradeInfo* state = furnace->GetState(level, FurnaceMode::None);
            const TemperatureConfigSO* table = state ? state->temperatures.Get() : nullptr;
            return table && !table->temperatures.empty() ? table->temperatures.front().t1 : 0.0f;
        };
        TemperatureUpgradeInfo temperature;
        temperature.CurrentLevel = firstWarmTemperature(fromLevel);
        temperature.NextLevel = firstWarmTemperature(toLevel);
        temperature.Delta = temperature.NextLevel - temperature.CurrentLevel;
        // Against 0 the relative tolerance never covers the value itself, so in practice only an
        // unchanged temperature is left out; even a delta of 0.001 is reported.
        if (!Approximately(temperature.Delta, 0)) delta.TemperatureUpgradeInfos.push_back(temperature);
    }
    return delta;
}

} // namespace game
