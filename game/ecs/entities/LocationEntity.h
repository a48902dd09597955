/*
 * Gathers the state of the whole location in one component list: time, temperature, energy,
 * lights, work queue and building level totals. The list gives each component its compile-time
 * index and fills the run-time name and type tables in the same order. LocationEntity is built on
 * the same list, so an index from this lookup fits this entity and no other context's. Several
 * classes here have no Component suffix, which affects both the sorting and the way the
 * initializers must name them.
 */
#pragma once
// The Location context's component list and entity class: the location itself.
// Indices run from 0 in the case-insensitive alphabetical order of the component class names.
#include <string_view>
#include <vector>

#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/ComponentList.h"
#include "engine/ecs/TypedEntity.h"
#include "game/ecs/components/LocationComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/entities/ComponentsLookupTypes.h"
#include "game/ecs/entities/SharedEntityAccessors.h"

namespace game {

// The index of every component of the Location context, and its lists of names and classes.
struct LocationComponentsLookup {
    using Components = eng::ecs::ComponentList<
        ::game::ActualBurnModeComponent, ::game::BuildingConfigsComponent, ::game::CurrentTimeComponent,
        ::game::DayDurationComponent, ::game::DestroyComponent, ::game::IdComponent, ::game::KeyComponent,
        ::game::LocationAvailableStatusesComponent, ::game::LocationBuildingsUpgradeProgress,
        ::game::LocationComponent, ::game::LocationEnergyComponent, ::game::LocationEnergyProviderComponent,
        ::game::LocationFactorComponent, ::game::LocationGuidsProvider, ::game::LocationLightConfigsComponent,
        ::game::LocationLightsProvider, ::game::MainScheduleConfigComponent,
        ::game::SumOfCurrentBuildingLevels, ::game::SumOfMaxBuildingLevels, ::game::Temperature,
        ::game::TemperatureAffectorsComponent, ::game::TemperatureConfigComponent, ::game::TemperatureLink,
        ::game::TickTimeComponent, ::game::WorkQueueComponent>;

    // Buildings have this same component class in their own list, also at 0; the two contexts
    // still number their components independently.
    static constexpr int ActualBurnMode = Components::IndexOf<::game::ActualBurnModeComponent>;
    static constexpr int BuildingConfigs = Components::IndexOf<::game::BuildingConfigsComponent>;
    static constexpr int CurrentTime = Components::IndexOf<::game::CurrentTimeComponent>;
    static constexpr int DayDuration = Components::IndexOf<::game::DayDurationComponent>;
    static constexpr int Destroy = Components::IndexOf<::game::DestroyComponent>;
    static constexpr int Id = Components::IndexOf<::game::IdComponent>;
    static constexpr int Key = Components::IndexOf<::game::KeyComponent>;
    static constexpr int LocationAvailableStatuses =
        Components::IndexOf<::game::LocationAvailableStatusesComponent>;
    static constexpr int LocationBuildingsUpgradeProgress =
        Components::IndexOf<::game::LocationBuildingsUpgradeProgress>;
    // LocationComponent is 9, not the first of the Location names: compared as full class names,
    // LocationAvailableStatusesComponent (7) and LocationBuildingsUpgradeProgress (8) come before
    // it, because A and B sort before C.
    static constexpr int Location = Components::IndexOf<::game::LocationComponent>;
    static constexpr int LocationEnergy = Components::IndexOf<::game::LocationEnergyComponent>;
    static constexpr int LocationEnergyProvider =
        Components::IndexOf<::game::LocationEnergyProviderComponent>;
    static constexpr int LocationFactor = Components::IndexOf<::game::LocationFactorComponent>;
    static constexpr int LocationGuidsProvider = Components::IndexOf<::game::LocationGuidsProvider>;
    // LightConfigs is 14 and LightsProvider is 15: after LocationLight the comparison is C against
    // S.
    static constexpr int LocationLightConfigs = Components::IndexOf<::game::LocationLightConfigsComponent>;
    static constexpr int LocationLightsProvider = Components::IndexOf<::game::LocationLightsProvider>;
    static constexpr int MainScheduleConfig = Components::IndexOf<::game::MainScheduleConfigComponent>;
    static constexpr int SumOfCurrentBuildingLevels = Components::IndexOf<::game::SumOfCurrentBuildingLevels>;
    static constexpr int SumOfMaxBuildingLevels = Components::IndexOf<::game::SumOfMaxBuildingLevels>;
    // This is the class ::game::Temperature. The constant of the same name in the ColonistsStats
    // lookup stands for a different class, TemperatureComponent, and has index 4 there against 19
    // here. The prefix also keeps the initializer from naming the constant itself.
    static constexpr int Temperature = Components::IndexOf<::game::Temperature>;
    static constexpr int TemperatureAffectors = Components::IndexOf<::game::TemperatureAffectorsComponent>;
    static constexpr int TemperatureConfig = Components::IndexOf<::game::TemperatureConfigComponent>;
    static constexpr int TemperatureLink = Components::IndexOf<::game::TemperatureLink>;
    static constexpr int TickTime = Components::IndexOf<::game::TickTimeComponent>;
    static constexpr int WorkQueue = Components::IndexOf<::game::WorkQueueComponent>;
    // Twenty-five classes, so valid indices are 0 to 24.
    static constexpr int TotalComponents = Components::Size;

    // Short names and component classes, position = index.
    [[nodiscard]] static const std::vector<std::string_view>& componentNames() {
        return Components::ShortNames();
    }
    [[nodiscard]] static const std::vector<eng::ecs::TypeId>& componentTypes() {
        // Filled from the list's component infos in list order, so position 19 holds the identity
        // of ::game::Temperature.
        return ComponentTypesOf<Components>();
    }
};

// Only the destroy flag, burn mode, id and key have accessor bases; the other twenty-one
// components have none here.
class LocationEntity final
    : public eng::ecs::TypedEntity<LocationEntity, LocationComponentsLookup::Components>,
      public DestroyableEntityAccessors<LocationEntity>,
      public ActualBurnModeEntityAccessors<LocationEntity>,
      public IdEntityAccessors<LocationEntity>,
      public KeyEntityAccessors<LocationEntity> {};

} // namespace game
