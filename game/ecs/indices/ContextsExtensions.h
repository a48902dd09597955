#pragma once
// The typed lookups of the location world's entity indices, one function template per index,
// constrained to the contexts that have the index. A primary index gives its one entity or null
// (GetEntityWith...); a plain index gives the live set of its entities under the key, empty for an
// absent key (GetEntitiesWith...): iterate it, and copy it (ToVector) before changing the indexed
// component of its members. String keys compare exactly; a LinkedAgent key is the agent entity
// itself.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/ecs/EntityIndex.h"
#include "engine/ecs/EntityList.h"
#include "game/ecs/contexts/ContextIndexNames.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/indices/FlatPrimaryEntityIndex.h"

namespace game {

template <class E> using IndexedEntities = eng::ecs::EntitySetView<E>;

namespace index_detail {

template <class C, class... Cs>
concept OneOf = (std::same_as<C, Cs> || ...);

// Each index's slot in its context's keep of looked-up indices (the lookups run every frame).
enum Slot : size_t {
    BoardKeySlot,
    BuildReferenceSlot,
    IdSlot,
    KeySlot,
    LinkedAgentSlot,
    LinkedBedKeySlot,
    LinkedColonistIdSlot,
    LinkedResourceManufacturerKeySlot,
    ManufacturerSourceSlot,
    RequestBuildingUpgradeSlot,
    ResourceKeySlot,
    ResourcesBufferKeySlot,
    TargetBuildingKeySlot,
    TargetResourceBufferSlot,
};

template <class C, class K>
[[nodiscard]] typename C::EntityType* One(const C& context, std::string_view name, Slot slot, const K& key) {
    using Index = PrimaryIndexFor<typename C::EntityType, K>;
    return context.template GetEntityIndex<Index>(name, slot).GetEntity(key);
}

template <class C, class K>
[[nodiscard]] IndexedEntities<typename C::EntityType> All(const C& context, std::string_view name, Slot slot,
                                                          const K& key) {
    using Index = eng::ecs::EntityIndex<typename C::EntityType, K>;
    return context.template GetEntityIndex<Index>(name, slot).GetEntities(key);
}

} // namespace index_detail

// BoardKey: the buildings of a merge board.
template <index_detail::OneOf<BuildingContext> C>
[[nodiscard]] IndexedEntities<typename C::EntityType> GetEntitiesWithBoardKey(const C& context,
                                                                              const std::string& key) {
    return index_detail::All(context, ContextIndexNames::BoardKey, index_detail::BoardKeySlot, key);
}

// BuildReference: the manufacturers, beds or things of a building.
template <index_detail::OneOf<ResourceManufacturerContext, BedContext, ThingContext> C>
[[nodiscard]] IndexedEntities<typename C::EntityType> GetEntitiesWithBuildReference(const C& context,
                                                                                    const std::string& key) {
    return index_detail::All(context, ContextIndexNames::BuildReference, index_detail::BuildReferenceSlot,
                             key);
}

// Id: the entity with a location-wide id.
template <index_detail::OneOf<LocationContext, BuildingContext, ThingContext, AgentContext, BearContext,
                              AgentViewContext, ResourceManufacturerContext, ResourceProcessorContext,
                              ColonistsContext, ColonistsStatsContext>
              C>
[[nodiscard]] typename C::EntityType* GetEntityWithId(const C& context, int64_t value) {
    return index_detail::One(context, ContextIndexNames::Id, index_detail::IdSlot, value);
}

// Key: the entity with a stable key.
template <index_detail::OneOf<LocationContext, BuildingContext, ResourceManufacturerContext, ColonistsContext,
                              BedContext, ThingContext>
              C>
[[nodiscard]] typename C::EntityType* GetEntityWithKey(const C& context, const std::string& value) {
    return index_detail::One(context, ContextIndexNames::Key, index_detail::KeySlot, value);
}
// A processor's key is its manufacturer's key, shared by one processor per output: the set of the
// processors of the manufacturer with that key.
template <index_detail::OneOf<ResourceProcessorContext> C>
[[nodiscard]] IndexedEntities<typename C::EntityType> GetEntitiesWithKey(const C& context,
                                                                         const std::string& value) {
    return index_detail::All(context, ContextIndexNames::Key, index_detail::KeySlot, value);
}

// LinkedAgent: the colonist or the bear that a navigation agent moves.
template <index_detail::OneOf<ColonistsContext, BearContext> C>
[[nodiscard]] typename C::EntityType* GetEntityWithLinkedAgent(const C& context, AgentEntity* value) {
    return index_detail::One(context, ContextIndexNames::LinkedAgent, index_detail::LinkedAgentSlot, value);
}

// LinkedBedKey: the colonists of a bed.
template <index_detail::OneOf<ColonistsContext> C>
[[nodiscard]] IndexedEntities<typename C::EntityType> GetEntitiesWithLinkedBedKey(const C& context,
                                                                                  const std::string& value) {
    return index_detail::All(context, ContextIndexNames::LinkedBedKey, index_detail::LinkedBedKeySlot, value);
}

// LinkedColonistId: the stats, affector or status entity of a colonist.
template <index_detail::OneOf<ColonistsStatsContext, ColonistsAffectorsContext, ColonistsStatusContext> C>
[[nodiscard]] typename C::EntityType* GetEntityWithLinkedColonistId(const C& context, int64_t value) {
    return index_detail::One(context, ContextIndexNames::LinkedColonistId, index_detail::LinkedColonistIdSlot,
                             value);
}

// LinkedResourceManufacturerKey: the colonists working at a manufacturer.
template <index_detail::OneOf<ColonistsContext> C>
[[nodiscard]] IndexedEntities<typename C::EntityType>
GetEntitiesWithLinkedResourceManufacturerKey(const C& context, const std::string& value) {
    return index_detail::All(context, ContextIndexNames::LinkedResourceManufacturerKey,
                             index_detail::LinkedResourceManufacturerKeySlot, value);
}

// ManufacturerSource: the processors of a manufacturer, by its id.
template <index_detail::OneOf<ResourceProcessorContext> C>
[[nodiscard]] IndexedEntities<typename C::EntityType> GetEntitiesWithManufacturerSource(const C& context,
                                                                                        int64_t id) {
    return index_detail::All(context, ContextIndexNames::ManufacturerSource,
                             index_detail::ManufacturerSourceSlot, id);
}

// RequestBuildingUpgrade: the upgrade requests of a building, by its key.
template <index_detail::OneOf<TaskRequestContext> C>
[[nodiscard]] IndexedEntities<typename C::EntityType>
GetEntitiesWithRequestBuildingUpgrade(const C& context, const std::string& buildingKey) {
    return index_detail::All(context, ContextIndexNames::RequestBuildingUpgrade,
                             index_detail::RequestBuildingUpgradeSlot, buildingKey);
}

// ResourceKey: the buffers that hold a resource.
template <index_detail::OneOf<ResourcesBufferContext> C>
[[nodiscard]] IndexedEntities<typename C::EntityType>
GetEntitiesWithResourceKey(const C& context, const std::string& resourceId) {
    return index_detail::All(context, ContextIndexNames::ResourceKey, index_detail::ResourceKeySlot,
                             resourceId);
}

// The buffer a reward of a resource fills: one without a capacity if there is one, else the first.
[[nodiscard]] ResourcesBufferEntity* GetRewardBufferOfResource(const ResourcesBufferContext& context,
                                                               const std::string& resourceId);

// How far a reward fills a buffer: its capacity, or its reward cap where that is larger; no limit
// without a capacity.
[[nodiscard]] double RewardLimit(const ResourcesBufferEntity& buffer);

// ResourcesBufferKey: the buffer with a key.
template <index_detail::OneOf<ResourcesBufferContext> C>
[[nodiscard]] typename C::EntityType* GetEntityWithResourcesBufferKey(const C& context,
                                                                      const std::string& value) {
    return index_detail::One(context, ContextIndexNames::ResourcesBufferKey,
                             index_detail::ResourcesBufferKeySlot, value);
}

// TargetBuildingKey: the upgrade processors of a building.
template <index_detail::OneOf<UpgradeProcessorContext> C>
[[nodiscard]] IndexedEntities<typename C::EntityType>
GetEntitiesWithTargetBuildingKey(const C& context, const std::string& value) {
    return index_detail::All(context, ContextIndexNames::TargetBuildingKey,
                             index_detail::TargetBuildingKeySlot, value);
}

// TargetResourceBuffer: the processors that deliver into a buffer.
template <index_detail::OneOf<ResourceProcessorContext> C>
[[nodiscard]] IndexedEntities<typename C::EntityType>
GetEntitiesWithTargetResourceBuffer(const C& context, const std::string& value) {
    return index_detail::All(context, ContextIndexNames::TargetResourceBuffer,
                             index_detail::TargetResourceBufferSlot, value);
}

} // namespace game
