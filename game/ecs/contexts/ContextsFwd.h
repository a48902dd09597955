#pragma once
// The location world's contexts and their entity classes by name only, for headers that hold a
// pointer or a reference to them. A file that uses a few contexts reaches them through ContextOf.h
// and includes their headers; one that uses most of the world includes Contexts.h.

namespace game {

class Contexts;

class AgentContext;
class AgentViewContext;
class BearContext;
class BedContext;
class BuildingContext;
class ColonistsAffectorsContext;
class ColonistsContext;
class ColonistsStatsContext;
class ColonistsStatusContext;
class LocationContext;
class ResourceManufacturerContext;
class ResourceProcessorContext;
class ResourcesBufferContext;
class TaskRequestContext;
class ThingContext;
class UpgradeProcessorContext;

class AgentEntity;
class AgentViewEntity;
class BearEntity;
class BedEntity;
class BuildingEntity;
class ColonistsAffectorsEntity;
class ColonistsEntity;
class ColonistsStatsEntity;
class ColonistsStatusEntity;
class LocationEntity;
class ResourceManufacturerEntity;
class ResourceProcessorEntity;
class ResourcesBufferEntity;
class TaskRequestEntity;
class ThingEntity;
class UpgradeProcessorEntity;

} // namespace game
