#pragma once
// Makes the manufacturers of a manufacture building visible exactly when the building's level makes
// them available (SimpleManufactureConfig.AvailableItems).
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/systems/buildings/MarkVisibleByLevelSystem.h"

namespace game {

class MarkVisibleBuildingManufacturesSystem final
    : public MarkVisibleByLevelSystem<SimpleManufactureConfigComponent, ResourceManufacturerContext> {
public:
    explicit MarkVisibleBuildingManufacturesSystem(Contexts& contexts)
        : MarkVisibleByLevelSystem(contexts, ResourceManufacturerContextOf(contexts)) {}
};

} // namespace game
