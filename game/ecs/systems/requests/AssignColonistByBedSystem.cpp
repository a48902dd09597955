/*
 * Handles bed requests one by one, writing each colonist's link before the next request is looked
 * at, so the search runs anew for every colonist.
 */
#include "game/ecs/systems/requests/AssignColonistByBedSystem.h"

#include "game/ecs/contexts/BedContext.h"
#include "game/ecs/contexts/ColonistsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/TaskRequestContext.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

AssignColonistByBedSystem::AssignColonistByBedSystem(Contexts& contexts)
    : CustomReactiveSystem(TaskRequestContextOf(contexts), TaskRequestComponentsLookup::AssignColonistByBed),
      _contexts(contexts), _beds(BedContextOf(contexts).GetGroup(BedMatcher::AllOf(
                               {BedComponentsLookup::Visible, BedComponentsLookup::BedView}))) {}

// With beds A and B in group order and A linked to a colonist, the result is B; with both linked
// it is empty.
std::optional<std::string> AssignColonistByBedSystem::FindFreeBedKey() {
    _beds.GetEntities(_buffer);
    for (const BedEntity* bed : _buffer) {
        // The group asks for Visible and BedView only, so a bed may lack a key.
        if (!bed->Has<KeyComponent>()) continue;
        const std::string& key = bed->Get<KeyComponent>().Value;
        if (GetEntitiesWithLinkedBedKey(ColonistsContextOf(_contexts), key).empty()) return key;
    }
    return std::nullopt;
}

void AssignColonistByBedSystem::Execute(const std::vector<TaskRequestEntity*>& requests) {
    for (TaskRequestEntity* request : requests) {
        // Flagged before the checks, so a request that finds no colonist or no free bed is still
        // used up.
        request->Set<DestroyComponent>(true);
        ColonistsEntity* colonist =
            GetEntityWithId(ColonistsContextOf(_contexts), request->Get<AssignColonistByBed>().ColonistId);
        if (!colonist || colonist->Has<LinkedBedKeyComponent>()) continue;
        if (const std::optional<std::string> key = FindFreeBedKey())
            colonist->Replace<LinkedBedKeyComponent>(*key);
    }
}

} // namespace game
