#include "game/ecs/systems/colonists/ColonistNeedsSystems.h"

#include <map>
#include <string>

#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

namespace {

using StatusLookup = ColonistsStatusComponentsLookup;
using StatsLookup = ColonistsStatsComponentsLookup;
using AffectorsLookup = ColonistsAffectorsComponentsLookup;

// The product of a table's factors; 1 when it is empty.
float Product(const std::map<std::string, float>& factors) {
    float product = 1.0f;
    for (const auto& [name, factor] : factors)
        product *= factor;
    return product;
}

// The colonist an affector entity belongs to.
ColonistsEntity* ColonistOf(Contexts& contexts, const ColonistsAffectorsEntity& affectors) {
    if (!affectors.Has<LinkedColonistIdComponent>()) return nullptr;
    return GetEntityWithId(contexts.colonists, affectors.Get<LinkedColonistIdComponent>().Value);
}

ColonistsStatusEntity* StatusOf(Contexts& contexts, const ColonistsStatsEntity& stats) {
    return GetEntityWithLinkedColonistId(contexts.colonistsStatus,
                                         stats.Get<LinkedColonistIdComponent>().Value);
}

} // namespace

// ---- stats ---------------------------------------------------------------------------------------

ColonistTemperatureSystem::ColonistTemperatureSystem(Contexts& contexts)
    : GroupReactiveSystem(contexts.location, {AllOf({LocationComponentsLookup::Temperature})}),
      _stats(contexts.colonistsStats) {}

bool ColonistTemperatureSystem::Filter(LocationEntity& location) { return location.Has<Temperature>(); }

void ColonistTemperatureSystem::Execute(const std::vector<LocationEntity*>& locations) {
    for (LocationEntity* location : locations) {
        const float temperature = location->Get<Temperature>().Value;
        // Every colonist alike, linked, away or not.
        for (ColonistsStatsEntity* stats : _stats.GetEntities())
            stats->Replace<TemperatureComponent>(temperature);
    }
}

// ---- affector tables ------------------------------------------------------------------------------

CheckColonistStatusSystem::CheckColonistStatusSystem(Contexts& contexts, int flagIndex, ConfigOf config)
    : GroupReactiveSystem(contexts.colonistsStatus, {AddedOrRemoved(flagIndex)}), _contexts(contexts),
      _flagIndex(flagIndex), _config(config) {}

bool CheckColonistStatusSystem::Filter(ColonistsStatusEntity& status) {
    return status.Has<LinkedColonistIdComponent>();
}

void CheckColonistStatusSystem::Execute(const std::vector<ColonistsStatusEntity*>& statuses) {
    const LocationEntity* location = _contexts.location.GetLocationEntity();
    if (!location || !location->Has<LocationAvailableStatusesComponent>()) return;
    const auto& container = location->Get<LocationAvailableStatusesComponent>().Container;
    if (!container) return;
    const StatusConfig* config = _config(*container).Get();
    if (!config) return;
    for (ColonistsStatusEntity* status : statuses) {
        ColonistsAffectorsEntity* affectors = GetEntityWithLinkedColonistId(
            _contexts.colonistsAffectors, status->Get<LinkedColonistIdComponent>().Value);
        if (!affectors) continue;
        const bool on = status->HasComponent(_flagIndex);
        auto* movement = affectors->Has<ColonistMovementSpeedAffectorComponent>()
                             ? &affectors->Get<ColonistMovementSpeedAffectorComponent>().Affectors
                             : nullptr;
        auto* manufacture = affectors->Has<ColonistManufactureAffectorComponent>()
                                ? &affectors->Get<ColonistManufactureAffectorComponent>().Affectors
                                : nullptr;
        if (on) {
            if (movement) (*movement)[config->Name] = config->AffectMovement;
            if (manufacture) (*manufacture)[config->Name] = config->AffectManufacture;
        } else {
            if (movement) movement->erase(config->Name);
            if (manufacture) manufacture->erase(config->Name);
        }
    }
}

CheckColonistFrozenSystem::CheckColonistFrozenSystem(Contexts& contexts)
    : CheckColonistStatusSystem(
          contexts, StatusLookup::FrozenStatus,
          [](const StatusesContainer& c) -> const AssetRef<StatusConfig>& { return c.Frozen; }) {}

CheckColonistStarvingSystem::CheckColonistStarvingSystem(Contexts& contexts)
    : CheckColonistStatusSystem(
          contexts, StatusLookup::StarvingStatus,
          [](const StatusesContainer& c) -> const AssetRef<StatusConfig>& { return c.Starving; }) {}

CheckColonistCriticalStarvingSystem::CheckColonistCriticalStarvingSystem(Contexts& contexts)
    : CheckColonistStatusSystem(
          contexts, StatusLookup::CriticalStarvingStatus,
          [](const StatusesContainer& c) -> const AssetRef<StatusConfig>& { return c.CriticalStarving; }) {}

// ---- tables into effects ----------------------------------------------------------------------------

ColonistAffectMovementSystem::ColonistAffectMovementSystem(Contexts& contexts)
    : _contexts(contexts), _affectors(contexts.colonistsAffectors.GetGroup(ColonistsAffectorsMatcher::AllOf(
                               {AffectorsLookup::ColonistMovementSpeedAffector}))) {}

void ColonistAffectMovementSystem::Execute() {
    _affectors.GetEntities(Buffer);
    for (ColonistsAffectorsEntity* affectors : Buffer) {
        const ColonistsEntity* colonist = ColonistOf(_contexts, *affectors);
        if (!colonist || !colonist->Has<LinkedAgent>()) continue;
        AgentEntity* agent = colonist->Get<LinkedAgent>().Value;
        if (!agent || !agent->Has<DefaultMaxSpeedComponent>()) continue;
        const float factor = Product(affectors->Get<ColonistMovementSpeedAffectorComponent>().Affectors);
        const float speed = factor * agent->Get<DefaultMaxSpeedComponent>().Value;
        // The speed system only hands the value on to the navigation agent, whose speed holds it
        // already when it is unchanged.
        if (!agent->Has<MaxSpeedComponent>() || agent->Get<MaxSpeedComponent>().Value != speed)
            agent->Replace<MaxSpeedComponent>(speed);
    }
}

ColonistAffectManufactureSystem::ColonistAffectManufactureSystem(Contexts& contexts)
    : _contexts(contexts), _affectors(contexts.colonistsAffectors.GetGroup(ColonistsAffectorsMatcher::AllOf(
                               {AffectorsLookup::ColonistManufactureAffector}))) {}

void ColonistAffectManufactureSystem::Execute() {
    _affectors.GetEntities(Buffer);
    for (ColonistsAffectorsEntity* affectors : Buffer) {
        const ColonistsEntity* colonist = ColonistOf(_contexts, *affectors);
        if (!colonist || !colonist->Has<LinkedResourceManufacturerKey>()) continue;
        ResourceManufacturerEntity* manufacturer = GetEntityWithKey(
            _contexts.resourceManufacturer, colonist->Get<LinkedResourceManufacturerKey>().Value);
        if (!manufacturer || !manufacturer->Has<ManufacturerCountAffector>()) continue;
        manufacturer->Get<ManufacturerCountAffector>().Value =
            Product(affectors->Get<ColonistManufactureAffectorComponent>().Affectors);
    }
}

// ---- statuses ---------------------------------------------------------------------------------------

ColonistFrozenAffectorSystem::ColonistFrozenAffectorSystem(Contexts& contexts)
    : GroupReactiveSystem(contexts.colonistsStats, {AllOf({StatsLookup::Temperature})}), _contexts(contexts) {
}

bool ColonistFrozenAffectorSystem::Filter(ColonistsStatsEntity& stats) {
    return stats.Has<TemperatureComponent>() && stats.Has<LinkedColonistIdComponent>();
}

void ColonistFrozenAffectorSystem::Execute(const std::vector<ColonistsStatsEntity*>& stats) {
    for (ColonistsStatsEntity* entry : stats)
        if (ColonistsStatusEntity* status = StatusOf(_contexts, *entry))
            status->Set<FrozenStatusComponent>(entry->Get<TemperatureComponent>().Value <= FrozenTemperature);
}

ColonistStarvingAffectorSystem::ColonistStarvingAffectorSystem(Contexts& contexts)
    : GroupReactiveSystem(contexts.colonistsStats, {AllOf({StatsLookup::Satiety})}), _contexts(contexts) {}

ColonistStarvingAffectorSystem::StarvingStatus ColonistStarvingAffectorSystem::LevelOf(float satiety) {
    if (satiety > CriticalSatiety && satiety <= StarvingSatiety) return StarvingStatus::middle;
    if (satiety <= CriticalSatiety) return StarvingStatus::critical;
    return StarvingStatus::none;
}

bool ColonistStarvingAffectorSystem::Filter(ColonistsStatsEntity& stats) {
    return stats.Has<SatietyComponent>() && stats.Has<LinkedColonistIdComponent>();
}

void ColonistStarvingAffectorSystem::Execute(const std::vector<ColonistsStatsEntity*>& stats) {
    for (ColonistsStatsEntity* entry : stats) {
        ColonistsStatusEntity* status = StatusOf(_contexts, *entry);
        if (!status) continue;
        switch (LevelOf(entry->Get<SatietyComponent>().Value)) {
        case StarvingStatus::middle:
            status->Set<CriticalStarvingStatusComponent>(false);
            status->Set<StarvingStatusComponent>(true);
            break;
        case StarvingStatus::critical:
            status->Set<StarvingStatusComponent>(false);
            status->Set<CriticalStarvingStatusComponent>(true);
            break;
        case StarvingStatus::none:
            status->Set<CriticalStarvingStatusComponent>(false);
            status->Set<StarvingStatusComponent>(false);
            break;
        }
    }
}

} // namespace game
