/*
 * Carries a colonist's needs along a chain: the location's temperature goes into the stats, stats
 * into status flags, flags into named factors in two tables, and the product of a table into an
 * agent's speed or a manufacturer's count factor. The systems do not call one another; each reads
 * what an earlier one left on the entities. The first stages react to component events and handle
 * the entities their Filter lets through. The two affect systems run on Execute and let
 * AffectorChanges narrow the work, with a full pass when everything is marked.
 */
#include "game/ecs/systems/colonists/ColonistNeedsSystems.h"

#include <algorithm>
#include <cstdint>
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
    // Factors multiply, so statuses at 0.5 and 0.8 give 0.4, and a zero brings any finite factors
    // to 0. The map is walked in name order, so an unchanged table gives the same float again,
    // which lets the equality test in ColonistAffectMovementSystem::Apply recognise an unchanged
    // speed.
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

// The stats must hold LinkedColonistIdComponent, which the Filter of both calling systems checks.
// Both callers also test the result for null.
ColonistsStatusEntity* StatusOf(Contexts& contexts, const ColonistsStatsEntity& stats) {
    return GetEntityWithLinkedColonistId(contexts.colonistsStatus,
                                         stats.Get<LinkedColonistIdComponent>().Value);
}

} // namespace

// ---- stats ---------------------------------------------------------------------------------------

ColonistTemperatureSystem::ColonistTemperatureSystem(Contexts& contexts)
    : GroupReactiveSystem(contexts.location, {AllOf({LocationComponentsLookup::Temperature})}),
      _stats(contexts.colonistsStats) {}

// Execute reads the component without a check, so a location that no longer has it must be dropped
// here.
bool ColonistTemperatureSystem::Filter(LocationEntity& location) { return location.Has<Temperature>(); }

void ColonistTemperatureSystem::Execute(const std::vector<LocationEntity*>& locations) {
    for (LocationEntity* location : locations) {
        // The value goes out through Replace because that event wakes
        // ColonistFrozenAffectorSystem; written in place, it would leave FrozenStatus as it was.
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

// The flag itself is not tested: an entity that has just lost it must reach Execute as well, or
// its factors would stay in the tables.
bool CheckColonistStatusSystem::Filter(ColonistsStatusEntity& status) {
    return status.Has<LinkedColonistIdComponent>();
}

void CheckColonistStatusSystem::Execute(const std::vector<ColonistsStatusEntity*>& statuses) {
    // The configuration is the same for the whole batch, so it is looked up once. If the location,
    // the container or the asset is missing, the batch is skipped and the tables stay as they are.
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
        // Read as it stands now, not as it was at the event: a flag switched on and off again
        // before this run counts as off.
        const bool on = status->HasComponent(_flagIndex);
        // The two tables are independent; a colonist holding only one of them has just that one
        // updated.
        auto* movement = affectors->Has<ColonistMovementSpeedAffectorComponent>()
                             ? &affectors->Get<ColonistMovementSpeedAffectorComponent>().Affectors
                             : nullptr;
        auto* manufacture = affectors->Has<ColonistManufactureAffectorComponent>()
                                ? &affectors->Get<ColonistManufactureAffectorComponent>().Affectors
                                : nullptr;
        // Entries are keyed by the configuration's Name, so repeating an update overwrites the
        // same entry and erasing an absent one does nothing. The statuses need different names: if
        // two shared one, switching either off would also take out the other's factor.
        if (on) {
            if (movement) (*movement)[config->Name] = config->AffectMovement;
            if (manufacture) (*manufacture)[config->Name] = config->AffectManufacture;
        } else {
            if (movement) movement->erase(config->Name);
            if (manufacture) manufacture->erase(config->Name);
        }
    }
}

// The explicit return type matters here and in the two constructors below: without it the lambda
// would return the AssetRef by value and would not convert to the ConfigOf function pointer.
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
                               {AffectorsLookup::ColonistMovementSpeedAffector}))),
      _changes(contexts, AffectorsLookup::ColonistMovementSpeedAffector) {
    using Colonists = ColonistsComponentsLookup;
    _changes.Watch(
        contexts.colonists.GetGroup(ColonistsMatcher::AllOf({Colonists::Id, Colonists::LinkedAgent})),
        [this](eng::ecs::Entity& entity, int index, void* component) {
            // An id that was removed or replaced can no longer be read from the entity, so it is
            // taken from the component passed with the event. Changing id 4 to 9 therefore marks
            // both. When the agent link is what changed, the id is still on the entity.
            _changes.MarkColonist(index == Colonists::Id
                                      ? static_cast<const IdComponent*>(component)->Value
                                      : static_cast<ColonistsEntity&>(entity).Get<IdComponent>().Value);
        });
    // MaxSpeed is this system's output, yet it is watched beside its input, so that a speed
    // written by someone else is worked out again on the next run.
    for (const int speed : {AgentComponentsLookup::DefaultMaxSpeed, AgentComponentsLookup::MaxSpeed})
        _changes.Watch(contexts.agent.GetGroup(AgentMatcher::AllOf({speed})),
                       [this](eng::ecs::Entity& entity, int, void*) {
                           // Without this test each speed written by Apply would queue its own
                           // agent for another pass on the next run.
                           if (!_writing) _agents.push_back(static_cast<AgentEntity*>(&entity));
                       });
}

void ColonistAffectMovementSystem::Execute() {
    if (_changes.TakeAll()) {
        // The full pass covers the queued agents, so keeping them would only repeat their work on
        // the next run.
        _agents.clear();
        _affectors.GetEntities(Buffer);
        for (const ColonistsAffectorsEntity* affectors : Buffer)
            Apply(*affectors);
        return;
    }
    // Agents are turned into colonist ids before TakeColonists, so they join this run's set: a
    // colonist marked by both its flag and its agent is still worked out once. An agent with no
    // linked colonist drops out.
    for (AgentEntity* agent : _agents) {
        const ColonistsEntity* colonist = GetEntityWithLinkedAgent(_contexts.colonists, agent);
        if (colonist && colonist->Has<IdComponent>())
            _changes.MarkColonist(colonist->Get<IdComponent>().Value);
    }
    _agents.clear();
    for (const int64_t id : _changes.TakeColonists()) {
        const ColonistsAffectorsEntity* affectors =
            GetEntityWithLinkedColonistId(_contexts.colonistsAffectors, id);
        // Apply reads the movement table without a check, so only members of the group, which
        // requires that table, may reach it.
        if (_affectors.ContainsEntity(affectors)) Apply(*affectors);
    }
}

void ColonistAffectMovementSystem::Apply(const ColonistsAffectorsEntity& affectors) {
    const ColonistsEntity* colonist = ColonistOf(_contexts, affectors);
    if (!colonist || !colonist->Has<LinkedAgent>()) return;
    AgentEntity* agent = colonist->Get<LinkedAgent>().Value;
    if (!agent || !agent->Has<DefaultMaxSpeedComponent>()) return;
    const float factor = Product(affectors.Get<ColonistMovementSpeedAffectorComponent>().Affectors);
    // Worked out from DefaultMaxSpeed and not from the current MaxSpeed, so repeated runs do not
    // compound. With a default of 4 and a factor of 0.5 the speed is 2 on each run, and it returns
    // to 4 once the table is empty.
    const float speed = factor * agent->Get<DefaultMaxSpeedComponent>().Value;
    // The speed system only hands the value on to the navigation agent, whose speed holds it
    // already when it is unchanged.
    if (agent->Has<MaxSpeedComponent>() && agent->Get<MaxSpeedComponent>().Value == speed) return;
    // The flag encloses just the Replace, whose group events arrive during the call; changes made
    // by others outside it are still heard.
    _writing = true;
    agent->Replace<MaxSpeedComponent>(speed);
    _writing = false;
}

ColonistAffectManufactureSystem::ColonistAffectManufactureSystem(Contexts& contexts)
    : _contexts(contexts), _affectors(contexts.colonistsAffectors.GetGroup(ColonistsAffectorsMatcher::AllOf(
                               {AffectorsLookup::ColonistManufactureAffector}))),
      _changes(contexts, AffectorsLookup::ColonistManufactureAffector) {
    // A colonist's workplace before and after a relink, and a manufacturer's key, each on its own
    // change or that of the other component watched with it.
    using Colonists = ColonistsComponentsLookup;
    _changes.Watch(
        contexts.colonists.GetGroup(
            ColonistsMatcher::AllOf({Colonists::Id, Colonists::LinkedResourceManufacturerKey})),
        [this](eng::ecs::Entity& entity, int index, void* component) {
            _keys.push_back(
                index == Colonists::LinkedResourceManufacturerKey
                    ? static_cast<const LinkedResourceManufacturerKey*>(component)->Value
                    : static_cast<ColonistsEntity&>(entity).Get<LinkedResourceManufacturerKey>().Value);
        });
    using Manufacturers = ResourceManufacturerComponentsLookup;
    // A manufacturer that appears, or whose factor component is replaced, needs its product again
    // although no colonist changed. This system writes the factor in place and so does not hear
    // itself, which is why it has no counterpart to _writing.
    _changes.Watch(contexts.resourceManufacturer.GetGroup(ResourceManufacturerMatcher::AllOf(
                       {Manufacturers::Key, Manufacturers::ManufacturerCountAffector})),
                   [this](eng::ecs::Entity& entity, int index, void* component) {
                       _keys.push_back(
                           index == Manufacturers::Key
                               ? static_cast<const KeyComponent*>(component)->Value
                               : static_cast<ResourceManufacturerEntity&>(entity).Get<KeyComponent>().Value);
                   });
}

void ColonistAffectManufactureSystem::Execute() {
    if (_changes.TakeAll()) {
        _keys.clear();
        _affectors.GetEntities(Buffer);
        // Later entries overwrite earlier ones: if two colonists at one manufacturer have products
        // 0.5 and then 0.8 in group order, 0.8 remains. The partial pass below must arrive at the
        // same result.
        for (const ColonistsAffectorsEntity* affectors : Buffer) {
            const ColonistsEntity* colonist = ColonistOf(_contexts, *affectors);
            if (!colonist || !colonist->Has<LinkedResourceManufacturerKey>()) continue;
            ResourceManufacturerEntity* manufacturer = GetEntityWithKey(
                _contexts.resourceManufacturer, colonist->Get<LinkedResourceManufacturerKey>().Value);
            if (!manufacturer || !manufacturer->Has<ManufacturerCountAffector>()) continue;
            manufacturer->Get<ManufacturerCountAffector>().Value =
                Product(affectors->Get<ColonistManufactureAffectorComponent>().Affectors);
        }
        return;
    }
    // From here the work goes by manufacturer, not by colonist. Writing the factor of a changed
    // colonist directly could overwrite that of a colleague who comes later in the group and
    // should win.
    for (const int64_t id : _changes.TakeColonists()) {
        const ColonistsEntity* colonist = GetEntityWithId(_contexts.colonists, id);
        if (colonist && colonist->Has<LinkedResourceManufacturerKey>())
            _keys.push_back(colonist->Get<LinkedResourceManufacturerKey>().Value);
    }
    if (_keys.empty()) return;
    // Several colonists and the manufacturer's own events can name the same key. Sorting puts
    // equal keys side by side, as unique requires, so each manufacturer is worked out once.
    std::sort(_keys.begin(), _keys.end());
    _keys.erase(std::unique(_keys.begin(), _keys.end()), _keys.end());
    // Written in place: nothing is heard meanwhile.
    for (const std::string& key : _keys)
        Apply(key);
    _keys.clear();
}

// Reproduces the full pass for one manufacturer: of the colonists linked to the key, the one whose
// affector entity has the highest slot in the group supplies the factor.
void ColonistAffectManufactureSystem::Apply(const std::string& key) {
    ResourceManufacturerEntity* manufacturer = GetEntityWithKey(_contexts.resourceManufacturer, key);
    if (!manufacturer || !manufacturer->Has<ManufacturerCountAffector>()) return;
    const ColonistsAffectorsEntity* last = nullptr;
    // A colonist without an affector entity gets slot -1, and the strict comparison keeps it from
    // being chosen. Slots 2, -1 and 5 choose 5.
    int32_t lastSlot = -1;
    for (const ColonistsEntity* colonist :
         GetEntitiesWithLinkedResourceManufacturerKey(_contexts.colonists, key)) {
        if (!colonist->Has<IdComponent>()) continue;
        const ColonistsAffectorsEntity* affectors =
            GetEntityWithLinkedColonistId(_contexts.colonistsAffectors, colonist->Get<IdComponent>().Value);
        const int32_t slot = affectors ? _affectors.Members().SlotOf(affectors) : -1;
        if (slot > lastSlot) {
            lastSlot = slot;
            last = affectors;
        }
    }
    // With no candidate the old factor stays and is not reset to 1. The full pass agrees, since it
    // reaches manufacturers only through a linked colonist.
    if (last)
        manufacturer->Get<ManufacturerCountAffector>().Value =
            Product(last->Get<ColonistManufactureAffectorComponent>().Affectors);
}

// ---- statuses ---------------------------------------------------------------------------------------

ColonistFrozenAffectorSystem::ColonistFrozenAffectorSystem(Contexts& contexts)
    : GroupReactiveSystem(contexts.colonistsStats, {AllOf({StatsLookup::Temperature})}), _contexts(contexts) {
}

bool ColonistFrozenAffectorSystem::Filter(ColonistsStatsEntity& stats) {
    return stats.Has<TemperatureComponent>() && stats.Has<LinkedColonistIdComponent>();
}

// Setting a flag to the value it already has changes nothing, so a fall from -35 to -40 raises no
// flag event and leaves the tables alone.
void ColonistFrozenAffectorSystem::Execute(const std::vector<ColonistsStatsEntity*>& stats) {
    for (ColonistsStatsEntity* entry : stats)
        if (ColonistsStatusEntity* status = StatusOf(_contexts, *entry))
            status->Set<FrozenStatusComponent>(entry->Get<TemperatureComponent>().Value <= FrozenTemperature);
}

ColonistStarvingAffectorSystem::ColonistStarvingAffectorSystem(Contexts& contexts)
    : GroupReactiveSystem(contexts.colonistsStats, {AllOf({StatsLookup::Satiety})}), _contexts(contexts) {}

// The ranges meet without overlapping: 0.5 and 0.3 give middle, while 0.25 fails the strict lower
// bound and falls through to critical. Negative values are critical too, and NaN fails every
// comparison and ends as none.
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
        // Without a status entity the change is passed over; the level is worked out again at the
        // next satiety event.
        if (!status) continue;
        switch (LevelOf(entry->Get<SatietyComponent>().Value)) {
        // The old flag is cleared before the new one is set, so nothing listening between the two
        // calls sees both. A fall from 0.3 to 0.2 gives each check system an event, and the tables
        // trade the Starving factor for the CriticalStarving one.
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
