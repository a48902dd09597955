#pragma once
// The entity world of the loaded location, as the rest of the game reaches it.
#include "game/ecs/contexts/Contexts.h"

namespace game {

class IEcsContext {
public:
    virtual ~IEcsContext() = default;
    // The location's sixteen contexts; the same object for the life of the location.
    [[nodiscard]] virtual ::game::Contexts& Contexts() = 0;
};

} // namespace game
