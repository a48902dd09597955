/*
 * Gathers one total and one capacity from the energy buffers, then writes them to every location
 * entity and its energy service. Counts are summed as double and narrowed to float once, after the
 * loop, so rounding does not build up from buffer to buffer.
 */
#include "game/ecs/systems/energy/EnergyFromBufferCopySystem.h"

#include <memory>

#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/foundation/contracts/IEnergyProvider.h"

namespace game {

namespace {

constexpr float NoMaximum = -1;

} // namespace

EnergyFromBufferCopySystem::EnergyFromBufferCopySystem(Contexts& contexts)
    : _resourceBuffers(ResourcesBufferContextOf(contexts).GetGroup(ResourcesBufferMatcher::ResourceKey())),
      _locations(LocationContextOf(contexts).GetGroup(LocationMatcher::Location())) {}

void EnergyFromBufferCopySystem::Execute() {
    double total = 0;
    bool hasMaximum = false;
    double maximum = 0;
    _resourceBuffers.GetEntities(_buffers);
    for (const ResourcesBufferEntity* buffer : _buffers) {
        // The group is built on ResourceKey, so the key can be read here without a Has check.
        if (buffer->Get<ResourceKeyComponent>().ResourceId != EnergyResource) continue;
        if (buffer->Has<ResourcesCountComponent>()) total += buffer->Get<ResourcesCountComponent>().Value;
        if (buffer->Has<MaxResourcesCountComponent>()) {
            hasMaximum = true;
            // Overwrites instead of adding: capacities of 100 and then 50 publish 50, while the
            // counts of both buffers still enter the total.
            maximum = buffer->Get<MaxResourcesCountComponent>().Value;
        }
    }
    const auto energy = static_cast<float>(total);
    // A last capacity of 0 publishes -1 even when an earlier buffer had 100, because the earlier
    // value is already overwritten.
    const float published = hasMaximum && maximum > 0 ? static_cast<float>(maximum) : NoMaximum;

    _locations.GetEntities(Buffer);
    for (LocationEntity* location : Buffer) {
        location->Replace<LocationEnergyComponent>(energy);
        if (!location->Has<LocationEnergyProviderComponent>()) continue;
        // Held for the two calls: a watcher of the energy may take the service off the entity.
        const std::shared_ptr<IEnergyProvider> provider =
            location->Get<LocationEnergyProviderComponent>().EnergyProvider;
        if (!provider) continue;
        provider->ApplyEnergy(energy);
        provider->ApplyMaxEnergy(published);
    }
}

void EnergyFromBufferCopySystem::TearDown() {
    BufferedExecuteSystem::TearDown();
    _buffers.clear();
}

} // namespace game
