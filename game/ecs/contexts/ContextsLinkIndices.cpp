/*
 * Registers the indices that lead from a linked key or Id back to the entities holding it. It runs
 * at the end of the constructor's index registration, when the contexts already exist.
 */
#include "game/ecs/contexts/ContextsIndexing.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game::contexts_indexing {

void AddLinkIndices(Contexts& c) {
    // Primary, as one agent belongs to at most one colonist; the bear context has its own index
    // under the same name.
    AddPrimary<&::game::LinkedAgent::Value>(c.colonists, Contexts::LinkedAgent);
    AddPrimary<&::game::LinkedAgent::Value>(c.bear, Contexts::LinkedAgent);
    AddPlain<&::game::LinkedBedKeyComponent::Value>(c.colonists, Contexts::LinkedBedKey);
    // These three are what the destruction of a colonist relies on to find its companions, one per
    // context for each colonist Id.
    AddPrimary<&::game::LinkedColonistIdComponent::Value>(c.colonistsStats, Contexts::LinkedColonistId);
    AddPrimary<&::game::LinkedColonistIdComponent::Value>(c.colonistsAffectors, Contexts::LinkedColonistId);
    AddPrimary<&::game::LinkedColonistIdComponent::Value>(c.colonistsStatus, Contexts::LinkedColonistId);
    AddPlain<&::game::LinkedResourceManufacturerKey::Value>(c.colonists,
                                                            Contexts::LinkedResourceManufacturerKey);
    AddPlain<&::game::ManufacturerSourceComponent::ID>(c.resourceProcessor, Contexts::ManufacturerSource);
    AddPlain<&::game::RequestBuildingUpgradeComponent::BuildingKey>(c.taskRequest,
                                                                    Contexts::RequestBuildingUpgrade);
    // Plain, so several buffers can hold the same resource, while ResourcesBufferKey below
    // identifies a single buffer.
    AddPlain<&::game::ResourceKeyComponent::ResourceId>(c.resourcesBuffer, Contexts::ResourceKey);
    AddPrimary<&::game::ResourcesBufferKey::Value>(c.resourcesBuffer, Contexts::ResourcesBufferKey);
    AddPlain<&::game::TargetBuildingKey::Value>(c.upgradeProcessor, Contexts::TargetBuildingKey);
    AddPlain<&::game::TargetResourceBufferComponent::Value>(c.resourceProcessor,
                                                            Contexts::TargetResourceBuffer);
}

} // namespace game::contexts_indexing
