#pragma once
// The location-wide id of an entity that carries one.
#include <cstdint>

#include "game/ecs/entities/SharedEntityInterfaces.h"

namespace game {

struct IdEntityExtensions {
    [[nodiscard]] static int64_t ID(const IIdEntity& entity) { return entity.GetId().Value; }
};

} // namespace game
