#include "game/ecs/indices/ContextsExtensions.h"

#include <string_view>

#include "engine/ecs/EntityIndex.h"
#include "game/ecs/contexts/Contexts.h"

namespace game {

namespace {

template <class C, class K>
[[nodiscard]] typename C::EntityType* One(const C& context, std::string_view name, const K& key) {
    using Index = eng::ecs::PrimaryEntityIndex<typename C::EntityType, K>;
    return context.template GetEntityIndex<Index>(name).GetEntity(key);
}

template <class C, class K>
[[nodiscard]] IndexedEntities<typename C::EntityType> All(const C& context, std::string_view name,
                                                          const K& key) {
    using Index = eng::ecs::EntityIndex<typename C::EntityType, K>;
    return context.template GetEntityIndex<Index>(name).GetEntities(key);
}

} // namespace

IndexedEntities<BuildingEntity> GetEntitiesWithBoardKey(const BuildingContext& context,
                                                        const std::string& key) {
    return All(context, Contexts::BoardKey, key);
}

IndexedEntities<ResourceManufacturerEntity>
GetEntitiesWithBuildReference(const ResourceManufacturerContext& context, const std::string& key) {
    return All(context, Contexts::BuildReference, key);
}
IndexedEntities<BedEntity> GetEntitiesWithBuildReference(const BedContext& context, const std::string& key) {
    return All(context, Contexts::BuildReference, key);
}
IndexedEntities<ThingEntity> GetEntitiesWithBuildReference(const ThingContext& context,
                                                           const std::string& key) {
    return All(context, Contexts::BuildReference, key);
}

LocationEntity* GetEntityWithId(const LocationContext& context, int64_t value) {
    return One(context, Contexts::Id, value);
}
BuildingEntity* GetEntityWithId(const BuildingContext& context, int64_t value) {
    return One(context, Contexts::Id, value);
}
ThingEntity* GetEntityWithId(const ThingContext& context, int64_t value) {
    return One(context, Contexts::Id, value);
}
AgentEntity* GetEntityWithId(const AgentContext& context, int64_t value) {
    return One(context, Contexts::Id, value);
}
BearEntity* GetEntityWithId(const BearContext& context, int64_t value) {
    return One(context, Contexts::Id, value);
}
AgentViewEntity* GetEntityWithId(const AgentViewContext& context, int64_t value) {
    return One(context, Contexts::Id, value);
}
ResourceManufacturerEntity* GetEntityWithId(const ResourceManufacturerContext& context, int64_t value) {
    return One(context, Contexts::Id, value);
}
ResourceProcessorEntity* GetEntityWithId(const ResourceProcessorContext& context, int64_t value) {
    return One(context, Contexts::Id, value);
}
ColonistsEntity* GetEntityWithId(const ColonistsContext& context, int64_t value) {
    return One(context, Contexts::Id, value);
}
ColonistsStatsEntity* GetEntityWithId(const ColonistsStatsContext& context, int64_t value) {
    return One(context, Contexts::Id, value);
}

LocationEntity* GetEntityWithKey(const LocationContext& context, const std::string& value) {
    return One(context, Contexts::Key, value);
}
BuildingEntity* GetEntityWithKey(const BuildingContext& context, const std::string& value) {
    return One(context, Contexts::Key, value);
}
ResourceManufacturerEntity* GetEntityWithKey(const ResourceManufacturerContext& context,
                                             const std::string& value) {
    return One(context, Contexts::Key, value);
}
ColonistsEntity* GetEntityWithKey(const ColonistsContext& context, const std::string& value) {
    return One(context, Contexts::Key, value);
}
BedEntity* GetEntityWithKey(const BedContext& context, const std::string& value) {
    return One(context, Contexts::Key, value);
}
ThingEntity* GetEntityWithKey(const ThingContext& context, const std::string& value) {
    return One(context, Contexts::Key, value);
}
IndexedEntities<ResourceProcessorEntity> GetEntitiesWithKey(const ResourceProcessorContext& context,
                                                            const std::string& value) {
    return All(context, Contexts::Key, value);
}

ColonistsEntity* GetEntityWithLinkedAgent(const ColonistsContext& context, AgentEntity* value) {
    return One(context, Contexts::LinkedAgent, value);
}
BearEntity* GetEntityWithLinkedAgent(const BearContext& context, AgentEntity* value) {
    return One(context, Contexts::LinkedAgent, value);
}

IndexedEntities<ColonistsEntity> GetEntitiesWithLinkedBedKey(const ColonistsContext& context,
                                                             const std::string& value) {
    return All(context, Contexts::LinkedBedKey, value);
}

ColonistsStatsEntity* GetEntityWithLinkedColonistId(const ColonistsStatsContext& context, int64_t value) {
    return One(context, Contexts::LinkedColonistId, value);
}
ColonistsAffectorsEntity* GetEntityWithLinkedColonistId(const ColonistsAffectorsContext& context,
                                                        int64_t value) {
    return One(context, Contexts::LinkedColonistId, value);
}
ColonistsStatusEntity* GetEntityWithLinkedColonistId(const ColonistsStatusContext& context, int64_t value) {
    return One(context, Contexts::LinkedColonistId, value);
}

IndexedEntities<ColonistsEntity> GetEntitiesWithLinkedResourceManufacturerKey(const ColonistsContext& context,
                                                                              const std::string& value) {
    return All(context, Contexts::LinkedResourceManufacturerKey, value);
}

IndexedEntities<ResourceProcessorEntity>
GetEntitiesWithManufacturerSource(const ResourceProcessorContext& context, int64_t id) {
    return All(context, Contexts::ManufacturerSource, id);
}

IndexedEntities<TaskRequestEntity> GetEntitiesWithRequestBuildingUpgrade(const TaskRequestContext& context,
                                                                         const std::string& buildingKey) {
    return All(context, Contexts::RequestBuildingUpgrade, buildingKey);
}

IndexedEntities<ResourcesBufferEntity> GetEntitiesWithResourceKey(const ResourcesBufferContext& context,
                                                                  const std::string& resourceId) {
    return All(context, Contexts::ResourceKey, resourceId);
}

ResourcesBufferEntity* GetEntityWithResourcesBufferKey(const ResourcesBufferContext& context,
                                                       const std::string& value) {
    return One(context, Contexts::ResourcesBufferKey, value);
}

IndexedEntities<UpgradeProcessorEntity>
GetEntitiesWithTargetBuildingKey(const UpgradeProcessorContext& context, const std::string& value) {
    return All(context, Contexts::TargetBuildingKey, value);
}

IndexedEntities<ResourceProcessorEntity>
GetEntitiesWithTargetResourceBuffer(const ResourceProcessorContext& context, const std::string& value) {
    return All(context, Contexts::TargetResourceBuffer, value);
}

} // namespace game
