#pragma once
// One run of a collector-driven reactive system: nothing when nothing was collected. Otherwise each
// collected entity that passes the filter is retained by the owner and buffered, the collector is
// cleared, and execute(entities) runs when the buffer is not empty; every buffered entity is then
// released and the buffer emptied, also when execute throws (the exception goes on to the caller).
#include <vector>

#include "engine/ecs/Collector.h"

namespace game {

template <class TEntity, class Filter, class Execute>
void RunCollected(eng::ecs::Collector& collector, const void* owner, std::vector<TEntity*>& buffer,
                  Filter&& filter, Execute&& execute) {
    if (collector.Count() == 0) return;
    struct ReleaseOnExit {
        const void* owner;
        std::vector<TEntity*>& buffer;
        ~ReleaseOnExit() {
            for (TEntity* entity : buffer)
                entity->Release(owner);
            buffer.clear();
        }
    } const release{owner, buffer};
    for (TEntity* entity : collector.template CollectedEntities<TEntity>()) {
        if (!filter(*entity)) continue;
        entity->Retain(owner);
        buffer.push_back(entity);
    }
    collector.ClearCollectedEntities();
    if (!buffer.empty()) execute(buffer);
}

} // namespace game
