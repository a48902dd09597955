#pragma once
// What the behaviour controllers of colonists and of the bear share: the context store their
// factories make, the end of a run's token source, and letting go of the controllers and stores
// that the entities hold when the location closes.
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "game/ecs/components/BeingComponents.h"
#include "game/foundation/ai/IBehaviourContext.h"
#include "game/foundation/contracts/AgentContracts.h"

namespace game {

class IEcsContext;
class INotifiedElementsQueue;

// A new store holding the entity world under "ecs" and the reward queue under "reward_queue".
[[nodiscard]] std::shared_ptr<IBehaviourContext>
NewBehaviourContext(std::shared_ptr<IEcsContext> ecs, std::shared_ptr<INotifiedElementsQueue> queue);

// Cancels, disposes and forgets the source, if any.
inline void ClearTokenSource(std::optional<eng::async::CancellationTokenSource>& source) {
    if (!source) return;
    source->Cancel();
    source->Dispose();
    source.reset();
}

// Ends the controllers of the entities and drops them and their stores. Removed components wait in
// the world's pools for reuse, so their values are emptied first.
template <class Entity> void ReleaseControllers(const std::vector<Entity*>& entities) {
    for (Entity* entity : entities) {
        auto& controller = entity->template Get<AiControllerComponent>().Value;
        if (controller) controller->Dispose();
        controller.reset();
        entity->template Remove<AiControllerComponent>();
        if (entity->template Has<AiContextComponent>()) {
            entity->template Get<AiContextComponent>().Value.reset();
            entity->template Remove<AiContextComponent>();
        }
    }
}

} // namespace game
