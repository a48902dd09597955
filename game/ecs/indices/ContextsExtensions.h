#pragma once
// The typed lookups of the location world's entity indices, one overload per context that has the
// index. A primary index gives its one entity or null (GetEntityWith...); a plain index gives the
// live set of its entities under the key, empty for an absent key (GetEntitiesWith...): iterate it,
// and copy it (ToVector) before changing the indexed component of its members. String keys compare
// exactly; a LinkedAgent key is the agent entity itself.
#include <cstdint>
#include <string>

#include "engine/ecs/EntityList.h"
#include "game/ecs/contexts/AgentContext.h"
#include "game/ecs/contexts/AgentViewContext.h"
#include "game/ecs/contexts/BearContext.h"
#include "game/ecs/contexts/BedContext.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ColonistsAffectorsContext.h"
#include "game/ecs/contexts/ColonistsContext.h"
#include "game/ecs/contexts/ColonistsStatsContext.h"
#include "game/ecs/contexts/ColonistsStatusContext.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/contexts/ResourceProcessorContext.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/contexts/TaskRequestContext.h"
#include "game/ecs/contexts/ThingContext.h"
#include "game/ecs/contexts/UpgradeProcessorContext.h"

namespace game {

template <class E> using IndexedEntities = eng::ecs::EntitySetView<E>;

// BoardKey: the buildings of a merge board.
[[nodiscard]] IndexedEntities<BuildingEntity> GetEntitiesWithBoardKey(const BuildingContext& context,
                                                                      const std::string& key);

// BuildReference: the manufacturers, beds or things of a building.
[[nodiscard]] IndexedEntities<ResourceManufacturerEntity>
GetEntitiesWithBuildReference(const ResourceManufacturerContext& context, const std::string& key);
[[nodiscard]] IndexedEntities<BedEntity> GetEntitiesWithBuildReference(const BedContext& context,
                                                                       const std::string& key);
[[nodiscard]] IndexedEntities<ThingEntity> GetEntitiesWithBuildReference(const ThingContext& context,
                                                                         const std::string& key);

// Id: the entity with a location-wide id.
[[nodiscard]] LocationEntity* GetEntityWithId(const LocationContext& context, int64_t value);
[[nodiscard]] BuildingEntity* GetEntityWithId(const BuildingContext& context, int64_t value);
[[nodiscard]] ThingEntity* GetEntityWithId(const ThingContext& context, int64_t value);
[[nodiscard]] AgentEntity* GetEntityWithId(const AgentContext& context, int64_t value);
[[nodiscard]] BearEntity* GetEntityWithId(const BearContext& context, int64_t value);
[[nodiscard]] AgentViewEntity* GetEntityWithId(const AgentViewContext& context, int64_t value);
[[nodiscard]] ResourceManufacturerEntity* GetEntityWithId(const ResourceManufacturerContext& context,
                                                          int64_t value);
[[nodiscard]] ResourceProcessorEntity* GetEntityWithId(const ResourceProcessorContext& context,
                                                       int64_t value);
[[nodiscard]] ColonistsEntity* GetEntityWithId(const ColonistsContext& context, int64_t value);
[[nodiscard]] ColonistsStatsEntity* GetEntityWithId(const ColonistsStatsContext& context, int64_t value);

// Key: the entity with a stable key.
[[nodiscard]] LocationEntity* GetEntityWithKey(const LocationContext& context, const std::string& value);
[[nodiscard]] BuildingEntity* GetEntityWithKey(const BuildingContext& context, const std::string& value);
[[nodiscard]] ResourceManufacturerEntity* GetEntityWithKey(const ResourceManufacturerContext& context,
                                                           const std::string& value);
[[nodiscard]] ColonistsEntity* GetEntityWithKey(const ColonistsContext& context, const std::string& value);
[[nodiscard]] BedEntity* GetEntityWithKey(const BedContext& context, const std::string& value);
[[nodiscard]] ThingEntity* GetEntityWithKey(const ThingContext& context, const std::string& value);
// A processor's key is its manufacturer's key, shared by one processor per output: the set of the
// processors of the manufacturer with that key.
[[nodiscard]] IndexedEntities<ResourceProcessorEntity>
GetEntitiesWithKey(const ResourceProcessorContext& context, const std::string& value);

// LinkedAgent: the colonist or the bear that a navigation agent moves.
[[nodiscard]] ColonistsEntity* GetEntityWithLinkedAgent(const ColonistsContext& context, AgentEntity* value);
[[nodiscard]] BearEntity* GetEntityWithLinkedAgent(const BearContext& context, AgentEntity* value);

// LinkedBedKey: the colonists of a bed.
[[nodiscard]] IndexedEntities<ColonistsEntity> GetEntitiesWithLinkedBedKey(const ColonistsContext& context,
                                                                           const std::string& value);

// LinkedColonistId: the stats, affector or status entity of a colonist.
[[nodiscard]] ColonistsStatsEntity* GetEntityWithLinkedColonistId(const ColonistsStatsContext& context,
                                                                  int64_t value);
[[nodiscard]] ColonistsAffectorsEntity*
GetEntityWithLinkedColonistId(const ColonistsAffectorsContext& context, int64_t value);
[[nodiscard]] ColonistsStatusEntity* GetEntityWithLinkedColonistId(const ColonistsStatusContext& context,
                                                                   int64_t value);

// LinkedResourceManufacturerKey: the colonists working at a manufacturer.
[[nodiscard]] IndexedEntities<ColonistsEntity>
GetEntitiesWithLinkedResourceManufacturerKey(const ColonistsContext& context, const std::string& value);

// ManufacturerSource: the processors of a manufacturer, by its id.
[[nodiscard]] IndexedEntities<ResourceProcessorEntity>
GetEntitiesWithManufacturerSource(const ResourceProcessorContext& context, int64_t id);

// RequestBuildingUpgrade: the upgrade requests of a building, by its key.
[[nodiscard]] IndexedEntities<TaskRequestEntity>
GetEntitiesWithRequestBuildingUpgrade(const TaskRequestContext& context, const std::string& buildingKey);

// ResourceKey: the buffers that hold a resource.
[[nodiscard]] IndexedEntities<ResourcesBufferEntity>
GetEntitiesWithResourceKey(const ResourcesBufferContext& context, const std::string& resourceId);

// ResourcesBufferKey: the buffer with a key.
[[nodiscard]] ResourcesBufferEntity* GetEntityWithResourcesBufferKey(const ResourcesBufferContext& context,
                                                                     const std::string& value);

// TargetBuildingKey: the upgrade processors of a building.
[[nodiscard]] IndexedEntities<UpgradeProcessorEntity>
GetEntitiesWithTargetBuildingKey(const UpgradeProcessorContext& context, const std::string& value);

// TargetResourceBuffer: the processors that deliver into a buffer.
[[nodiscard]] IndexedEntities<ResourceProcessorEntity>
GetEntitiesWithTargetResourceBuffer(const ResourceProcessorContext& context, const std::string& value);

} // namespace game
