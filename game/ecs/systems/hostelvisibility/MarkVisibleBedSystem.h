#pragma once
// The level of a building decides which of its beds and things exist: each is made visible exactly
// when the building's configuration makes its key available at the level (AvailableItems). The
// hostel's configuration decides its beds and things, a manufacture building's its things.
#include "game/ecs/contexts/BedContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ThingContext.h"
#include "game/ecs/systems/buildings/MarkVisibleByLevelSystem.h"

namespace game {

class MarkVisibleBedSystem final : public MarkVisibleByLevelSystem<SimpleHostelConfigComponent, BedContext> {
public:
    explicit MarkVisibleBedSystem(Contexts& contexts)
        : MarkVisibleByLevelSystem(contexts, BedContextOf(contexts)) {}
};

class MarkVisibleThingsHostelSystem final
    : public MarkVisibleByLevelSystem<SimpleHostelConfigComponent, ThingContext> {
public:
    explicit MarkVisibleThingsHostelSystem(Contexts& contexts)
        : MarkVisibleByLevelSystem(contexts, ThingContextOf(contexts)) {}
};

class MarkVisibleThingsBuildingManufactureSystem final
    : public MarkVisibleByLevelSystem<SimpleManufactureConfigComponent, ThingContext> {
public:
    explicit MarkVisibleThingsBuildingManufactureSystem(Contexts& contexts)
        : MarkVisibleByLevelSystem(contexts, ThingContextOf(contexts)) {}
};

} // namespace game
