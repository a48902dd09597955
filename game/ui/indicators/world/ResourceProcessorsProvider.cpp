/*
 * Turns a list of manufacturer IDs into a collection of processor entities, fed from two sides.
 * Changes of the ID list pass through ProcessAdd and ProcessRemove, and changes of the ECS group
 * pass through the two entity handlers. Both sides write to the same _entities, so a processor can
 * be reached by either, and the handlers allow for that.
 */
#include "game/ui/indicators/world/ResourceProcessorsProvider.h"

#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

ResourceProcessorsProvider::ResourceProcessorsProvider(
    std::shared_ptr<IEcsContext> ecsContext,
    std::shared_ptr<IReadyToProcessManufactures> readyToProcessManufactures)
    : _ecsContext(std::move(ecsContext)), _readyToProcessManufactures(std::move(readyToProcessManufactures)) {
}

void ResourceProcessorsProvider::Initialize() {
    const auto& ids = _readyToProcessManufactures->ManufactureIDs();
    // The subscriptions below carry later changes; the IDs already listed are taken over here.
    for (const int64_t id : ids)
        ProcessAdd(id);
    _disposable.Add(ids.ObserveAdd().Subscribe([this](const auto& e) { ProcessAdd(e.value); }));
    _disposable.Add(ids.ObserveRemove().Subscribe([this](const auto& e) { ProcessRemove(e.value); }));
    // Processors made or dropped while their manufacturer is listed.
    auto& processors =
        _ecsContext->Contexts().resourceProcessor.GetGroup(ResourceProcessorMatcher::ManufacturerSource());
    _processorAdded =
        processors.OnEntityAdded.Connect([this](eng::ecs::Group&, eng::ecs::Entity& entity, int, void*) {
            OnProcessorAdded(static_cast<ResourceProcessorEntity&>(entity));
        });
    _processorRemoved =
        processors.OnEntityRemoved.Connect([this](eng::ecs::Group&, eng::ecs::Entity& entity, int, void*) {
            OnProcessorRemoved(static_cast<ResourceProcessorEntity&>(entity));
        });
}

void ResourceProcessorsProvider::ProcessAdd(int64_t manufactureID) {
    for (ResourceProcessorEntity* processor :
         GetEntitiesWithManufacturerSource(_ecsContext->Contexts().resourceProcessor, manufactureID))
        _entities.Add(processor);
}

void ResourceProcessorsProvider::ProcessRemove(int64_t manufactureID) {
    for (ResourceProcessorEntity* processor :
         GetEntitiesWithManufacturerSource(_ecsContext->Contexts().resourceProcessor, manufactureID))
        _entities.Remove(processor);
}

void ResourceProcessorsProvider::OnProcessorAdded(ResourceProcessorEntity& processor) {
    const int64_t id = processor.Get<ManufacturerSourceComponent>().ID;
    // ProcessAdd may have brought this processor in already; the second test keeps this path from
    // adding it again.
    if (!_readyToProcessManufactures->ManufactureIDs().Contains(id) || _entities.Contains(&processor)) return;
    _entities.Add(&processor);
}

void ResourceProcessorsProvider::OnProcessorRemoved(ResourceProcessorEntity& processor) {
    // ProcessAdd appends without looking for duplicates and Remove takes out one occurrence, so
    // the loop runs until no pointer to the departing entity is left.
    while (_entities.Contains(&processor))
        _entities.Remove(&processor);
}

void ResourceProcessorsProvider::Dispose() {
    // The sources are cut before the clearing, so none of them can refill the collection
    // afterwards.
    _disposable.Clear();
    _processorAdded.Disconnect();
    _processorRemoved.Disconnect();
    _entities.Clear();
}

} // namespace game
