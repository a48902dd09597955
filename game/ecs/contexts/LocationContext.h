#pragma once
// The Location context (the location itself) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Group.h"
#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/LocationEntity.h"

namespace game {

class LocationContext final : public eng::ecs::TypedContext<LocationEntity> {
public:
    static constexpr std::string_view ContextName = "Location";
    LocationContext();

    // The Location flag is unique in its context: the one entity that has it, or null (more than
    // one is refused).
    [[nodiscard]] LocationEntity* GetLocationEntity() const;
    // Whether a location entity exists.
    [[nodiscard]] bool IsLocation() const;
    // True while none exists creates an entity with the flag; false while one exists destroys it;
    // otherwise nothing.
    void SetLocation(bool value);

private:
    eng::ecs::TypedGroup<LocationEntity>* _locations = nullptr;
};

// One cached matcher per component (the entities that have it), and AllOf / AnyOf.
struct LocationMatcher : ContextMatcher<LocationEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& ActualBurnMode() {
        return Of<::game::ActualBurnModeComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& BuildingConfigs() {
        return Of<::game::BuildingConfigsComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& CurrentTime() { return Of<::game::CurrentTimeComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& DayDuration() { return Of<::game::DayDurationComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Destroy() { return Of<::game::DestroyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Id() { return Of<::game::IdComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Key() { return Of<::game::KeyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& LocationAvailableStatuses() {
        return Of<::game::LocationAvailableStatusesComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& LocationBuildingsUpgradeProgress() {
        return Of<::game::LocationBuildingsUpgradeProgress>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Location() { return Of<::game::LocationComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& LocationEnergy() {
        return Of<::game::LocationEnergyComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& LocationEnergyProvider() {
        return Of<::game::LocationEnergyProviderComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& LocationFactor() {
        return Of<::game::LocationFactorComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& LocationGuidsProvider() {
        return Of<::game::LocationGuidsProvider>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& LocationLightConfigs() {
        return Of<::game::LocationLightConfigsComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& LocationLightsProvider() {
        return Of<::game::LocationLightsProvider>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& MainScheduleConfig() {
        return Of<::game::MainScheduleConfigComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& SumOfCurrentBuildingLevels() {
        return Of<::game::SumOfCurrentBuildingLevels>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& SumOfMaxBuildingLevels() {
        return Of<::game::SumOfMaxBuildingLevels>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Temperature() { return Of<::game::Temperature>(); }
    [[nodiscard]] static const eng::ecs::Matcher& TemperatureAffectors() {
        return Of<::game::TemperatureAffectorsComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& TemperatureConfig() {
        return Of<::game::TemperatureConfigComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& TemperatureLink() { return Of<::game::TemperatureLink>(); }
    [[nodiscard]] static const eng::ecs::Matcher& TickTime() { return Of<::game::TickTimeComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& WorkQueue() { return Of<::game::WorkQueueComponent>(); }
};

} // namespace game
