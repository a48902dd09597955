/*
 * Picks the buffer that takes a reward of a resource and tells how far the reward may fill it; a
 * buffer without MaxResourcesCountComponent is both preferred and unlimited.
 */
#include "game/ecs/indices/ContextsExtensions.h"

#include <algorithm>
#include <limits>

#include "game/ecs/contexts/ResourcesBufferContext.h"

namespace game {

ResourcesBufferEntity* GetRewardBufferOfResource(const ResourcesBufferContext& context,
                                                 const std::string& resourceId) {
    ResourcesBufferEntity* first = nullptr;
    for (ResourcesBufferEntity* buffer : GetEntitiesWithResourceKey(context, resourceId)) {
        if (!buffer->Has<MaxResourcesCountComponent>()) return buffer;
        if (!first) first = buffer;
    }
    // Null when no buffer holds the resource.
    return first;
}

double RewardLimit(const ResourcesBufferEntity& buffer) {
    if (!buffer.Has<MaxResourcesCountComponent>()) return std::numeric_limits<double>::max();
    double limit = buffer.Get<MaxResourcesCountComponent>().Value;
    // Reached only with a capacity, so a reward cap alone sets no limit; capacity 100 gives 100
    // with cap 80 and 150 with cap 150.
    if (buffer.Has<TooMaxResourcesCountComponent>())
        limit = std::max(limit, buffer.Get<TooMaxResourcesCountComponent>().Value);
    return limit;
}

} // namespace game
