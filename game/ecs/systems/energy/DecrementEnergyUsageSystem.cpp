#include "game/ecs/systems/energy/DecrementEnergyUsageSystem.h"

#include <memory>

#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/foundation/contracts/IEnergyProvider.h"

namespace game {

DecrementEnergyUsageSystem::DecrementEnergyUsageSystem(Contexts& contexts)
    : _location(LocationContextOf(contexts)),
      _resourceBuffers(ResourcesBufferContextOf(contexts).GetGroup(ResourcesBufferMatcher::ResourceKey())) {}

void DecrementEnergyUsageSystem::Execute() {
    LocationEntity* const location = _location.GetLocationEntity();
    if (!location || !location->Has<LocationEnergyProviderComponent>()) return;
    // The location's energy service plays both roles in one object; one without the decrement role
    // only publishes. Held for the run: a watcher of a count may take the service off the entity.
    const std::shared_ptr<IEnergyDecrementService> decrement =
        std::dynamic_pointer_cast<IEnergyDecrementService>(
            location->Get<LocationEnergyProviderComponent>().EnergyProvider);
    if (!decrement) return;
    float remaining = decrement->DecrementBuffer().Value();
    if (remaining <= 0) return;

    _resourceBuffers.GetEntities(_buffers);
    for (ResourcesBufferEntity* buffer : _buffers) {
        if (buffer->Get<ResourceKeyComponent>().ResourceId != EnergyResource) continue;
        if (!buffer->Has<ResourcesCountComponent>()) continue;
        const double count = buffer->Get<ResourcesCountComponent>().Value;
        if (remaining <= 0) {
            // Replaced all the same, so that whoever watches the count sees every energy buffer touched.
            buffer->Replace<ResourcesCountComponent>(count);
        } else if (count >= static_cast<double>(remaining)) {
            buffer->Replace<ResourcesCountComponent>(count - static_cast<double>(remaining));
            remaining = 0;
        } else {
            remaining = static_cast<float>(static_cast<double>(remaining) - count);
            buffer->Replace<ResourcesCountComponent>(0.0);
        }
    }
    decrement->ResetDec();
}

void DecrementEnergyUsageSystem::TearDown() {
    BufferedExecuteSystem::TearDown();
    _buffers.clear();
}

} // namespace game
