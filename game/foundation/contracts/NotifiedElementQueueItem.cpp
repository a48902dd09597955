/*
 * Ties the shared queue item types to their type keys, so that the registry can match a saved item
 * to its class.
 */
#include "game/foundation/contracts/NotifiedElementQueueItem.h"

#include "engine/json/TypeRegistry.h"

namespace game {

void RegisterSharedQueueItems(eng::json::TypeRegistry<NotifiedElementQueueItem>& registry) {
    registry.Register<NotifiedRewardElementQueueItem>(NotifiedRewardElementQueueItem::TypeKey);
    registry.Register<ShowStarAddQueueItem>(ShowStarAddQueueItem::TypeKey);
    registry.Register<GoNextLocationQueueItem>(GoNextLocationQueueItem::TypeKey);
}

} // namespace game
