#include "game/ecs/systems/requests/AssignColonistByManufactureSystem.h"

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ColonistsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/contexts/TaskRequestContext.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

AssignColonistByManufactureSystem::AssignColonistByManufactureSystem(Contexts& contexts)
    : CustomReactiveSystem(TaskRequestContextOf(contexts),
                           TaskRequestComponentsLookup::AssignColonistByManufacture),
      _contexts(contexts), _visibleManufacturers(ResourceManufacturerContextOf(contexts).GetGroup(
                               ResourceManufacturerMatcher::Visible())) {}

bool AssignColonistByManufactureSystem::IsTaken(const std::string& manufacturerKey) const {
    return !GetEntitiesWithLinkedResourceManufacturerKey(ColonistsContextOf(_contexts), manufacturerKey)
                .empty();
}

bool AssignColonistByManufactureSystem::IsOnPlot(const ResourceManufacturerEntity& manufacturer) const {
    if (!manufacturer.Has<BuildReferenceComponent>()) return false;
    const BuildingEntity* building =
        GetEntityWithKey(BuildingContextOf(_contexts), manufacturer.Get<BuildReferenceComponent>().Key);
    return building && !building->Is<Visible>();
}

std::optional<std::string> AssignColonistByManufactureSystem::FindFreeManufactureKey() {
    const LocationEntity* location = LocationContextOf(_contexts).GetLocationEntity();
    if (location && location->Has<WorkQueueComponent>()) {
        // Read in place: the search only reads, and the link is written after it returns.
        for (const std::string& key : location->Get<WorkQueueComponent>().manufactures) {
            const ResourceManufacturerEntity* manufacturer =
                GetEntityWithKey(ResourceManufacturerContextOf(_contexts), key);
            if (!manufacturer) continue;
            // A place of a building not built yet is passed over: nobody works on a plot.
            if (IsOnPlot(*manufacturer)) continue;
            // The queue is the staffing order: a closed place stops it rather than being jumped.
            if (!manufacturer->Is<Visible>()) return std::nullopt;
            if (IsTaken(key)) continue;
            return key;
        }
    }
    _visibleManufacturers.GetEntities(_buffer);
    for (const ResourceManufacturerEntity* manufacturer : _buffer) {
        if (!manufacturer->Has<KeyComponent>()) continue;
        const std::string& key = manufacturer->Get<KeyComponent>().Value;
        if (IsTaken(key)) continue;
        if (!manufacturer->Has<BuildReferenceComponent>()) continue;
        const BuildingEntity* building =
            GetEntityWithKey(BuildingContextOf(_contexts), manufacturer->Get<BuildReferenceComponent>().Key);
        if (!building || !building->Is<Visible>()) continue;
        if (building->Has<ManufactureScheduleHandlerComponent>()) return key;
    }
    return std::nullopt;
}

void AssignColonistByManufactureSystem::Execute(const std::vector<TaskRequestEntity*>& requests) {
    // Only an assignment takes a workplace: once none is free, none is for the rest of the run,
    // and the colonists asking after it are passed over without another walk of every workplace.
    bool noneFree = false;
    for (TaskRequestEntity* request : requests) {
        request->Set<DestroyComponent>(true);
        if (noneFree) continue;
        const int64_t colonistId = request->Get<AssignColonistByManufacture>().Value.ColonistId;
        ColonistsEntity* colonist = GetEntityWithId(ColonistsContextOf(_contexts), colonistId);
        if (!colonist || colonist->Has<LinkedResourceManufacturerKey>()) continue;
        const std::optional<std::string> key = FindFreeManufactureKey();
        if (!key) {
            noneFree = true;
            continue;
        }
        colonist->Replace<LinkedResourceManufacturerKey>(*key);
    }
}

} // namespace game
