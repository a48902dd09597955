#pragma once
// Components of the location entity: the location's clock, day length, schedule, temperature,
// lights, energy and level totals. The location context also holds ActualBurnMode, Destroy, Id and
// Key (SharedComponents.h).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/json/Codec.h"
#include "game/ecs/components/ContractForwards.h"

namespace game {

// The location's building configuration, set at start.
struct BuildingConfigsComponent {
    std::shared_ptr<const BuildingsConfig> Value;
};

// The location's in-game clock. Saved as "location_time".
struct CurrentTimeComponent {
    static constexpr std::string_view SerializeKey = "location_time";
    static constexpr bool Serializable = true;
    eng::DateTime Value;
};

// Real seconds that one in-game day lasts.
struct DayDurationComponent {
    float Seconds = 0;
};

// The configurations of the colonist statuses (frozen, starving, critically starving).
struct LocationAvailableStatusesComponent {
    std::shared_ptr<const StatusesContainer> Container;
};

// Share of the buildings' maximum levels reached, 0 to 1.
struct LocationBuildingsUpgradeProgress {
    float Value = 0;
};

// Marks the one location entity (see LocationContext).
struct LocationComponent {};

// Energy available, copied from the energy buffer.
struct LocationEnergyComponent {
    float Value = 0;
};

// The energy service that energy usage is charged to.
struct LocationEnergyProviderComponent {
    std::shared_ptr<IEnergyProvider> EnergyProvider;
};

// Time of day as a fraction of the day, 0 to 1.
struct LocationFactorComponent {
    float Value = 0;
};

// The location's scene objects by key.
struct LocationGuidsProvider {
    std::shared_ptr<ILocationLinksProvider> Value;
};

// Light configurations by light key.
struct LocationLightConfigsComponent {
    std::map<std::string, std::shared_ptr<const LightConfig>> Value;
};

// The scene's lights.
struct LocationLightsProvider {
    std::shared_ptr<ILocationLightsProvider> Value;
};

// The day schedule.
struct MainScheduleConfigComponent {
    std::shared_ptr<const MainScheduleConfigSO> Value;
};

// Sum of the current levels of the counted buildings.
struct SumOfCurrentBuildingLevels {
    int Value = 0;
};

// Sum of their maximum levels.
struct SumOfMaxBuildingLevels {
    int Value = 0;
};

// The location's current temperature (a colonist's is TemperatureComponent).
struct Temperature {
    float Value = 0;
};

// Affectors of the temperature.
struct TemperatureAffectorsComponent {
    std::vector<std::shared_ptr<ITemperatureAffector>> Value;
};

// The time-of-day temperature table in force.
struct TemperatureConfigComponent {
    std::shared_ptr<const TemperatureConfigSO> Value;
};

// The temperature service that receives the temperature.
struct TemperatureLink {
    std::shared_ptr<ITemperatureProvider> Value;
};

// The clock advances only while set.
struct TickTimeComponent {};

// Manufacturer keys in the order in which workers are assigned.
struct WorkQueueComponent {
    std::vector<std::string> manufactures;
};

} // namespace game

template <> struct eng::json::Codec<game::CurrentTimeComponent> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("value", &game::CurrentTimeComponent::Value));
};
