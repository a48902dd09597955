/*
 * Writes the satiety level carried by each meal request onto the stats entity of the colonist who
 * ate.
 */
#include "game/ecs/systems/requests/IncreaseColonistSatietySystem.h"

#include <algorithm>

#include "game/ecs/contexts/ColonistsStatsContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/TaskRequestContext.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

IncreaseColonistSatietySystem::IncreaseColonistSatietySystem(Contexts& contexts)
    : CustomReactiveSystem(TaskRequestContextOf(contexts), TaskRequestComponentsLookup::ColonistHaveEaten),
      _contexts(contexts) {}

void IncreaseColonistSatietySystem::Execute(const std::vector<TaskRequestEntity*>& requests) {
    for (TaskRequestEntity* request : requests) {
        request->Set<DestroyComponent>(true);
        const ColonistHaveEaten eaten = request->Get<ColonistHaveEaten>();
        ColonistsStatsEntity* stats =
            GetEntityWithLinkedColonistId(ColonistsStatsContextOf(_contexts), eaten.ColonistId);
        if (!stats) continue;
        // The old level is overwritten: a colonist at 0.3 with a delta of 0.6 ends at 0.6, and 1.4
        // is stored as 1. With two requests for one colonist in a batch, the later one stands.
        stats->Replace<SatietyComponent>(std::clamp(eaten.SatietyDelta, 0.0f, 1.0f));
    }
}

} // namespace game
