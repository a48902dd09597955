/*
 * Binds the shared component serializer to one entity class per handler. The handlers add no code
 * of their own, so what is written and read is settled by BaseComponentsSerializer for the entity
 * type it is given.
 */
#pragma once
// The saved-component handlers of the entity classes that the location save writes (the
// processors' is ManufactureProcessorsSerializeHandler::ProcessorSerializeHandler).
#include "game/ecs/entities/AgentEntity.h"
#include "game/ecs/entities/BuildingEntity.h"
#include "game/ecs/entities/ColonistsEntity.h"
#include "game/ecs/entities/ColonistsStatsEntity.h"
#include "game/ecs/entities/LocationEntity.h"
#include "game/ecs/entities/ResourcesBufferEntity.h"
#include "game/ecs/save/Handler.h"

namespace game {

// The bodies are empty, so a change to the base template reaches all six classes at once, and the
// processors' handler too.
class BufferSerializeHandler final : public BaseComponentsSerializer<ResourcesBufferEntity> {};
class BuildingsSerializeHandler final : public BaseComponentsSerializer<BuildingEntity> {};
class ColonistSerializeHandler final : public BaseComponentsSerializer<ColonistsEntity> {};
class AgentSerializeHandler final : public BaseComponentsSerializer<AgentEntity> {};
class ColonistStatsSerializeHandler final : public BaseComponentsSerializer<ColonistsStatsEntity> {};
class LocationEntitySerializeHandler final : public BaseComponentsSerializer<LocationEntity> {};

} // namespace game
