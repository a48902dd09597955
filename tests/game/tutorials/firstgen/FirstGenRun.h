#pragma once
// The running game on a location, for the first-generation tutorials: the location run with the
// view of a running tutorial and the settlement's buildings.
#include <string>

#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "tests/game/scenes/LocationRun.h"

namespace game::test {

struct FirstGenRun : LocationRun {
    using LocationRun::LocationRun;

    template <typename THandler> [[nodiscard]] auto* View() const {
        THandler* handler = Handler<THandler>();
        return handler ? handler->UiHandler.Get() : nullptr;
    }
    [[nodiscard]] BuildingEntity* Building(const std::string& key) const {
        return GetEntityWithKey(Ecs().building, key);
    }
};

} // namespace game::test
