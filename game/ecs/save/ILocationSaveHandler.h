#pragma once
// The switchboard of a location's settlement save: when the saved settlement may be loaded, when
// it may be saved, and when it has been loaded. Each getter hands out the same property for the
// handler's whole life. The switches only ever go from false to true; a new location scene gets a
// new handler.
#include "engine/rx/ReactiveProperty.h"

namespace game {

class ILocationSaveHandler {
public:
    virtual ~ILocationSaveHandler() = default;
    // While true, losing the application focus writes the settlement (set by the location linker).
    [[nodiscard]] virtual eng::rx::ReactiveProperty<bool>& ShouldHandleSave() = 0;
    // Its change to true starts the load (set by the location linker).
    [[nodiscard]] virtual eng::rx::ReactiveProperty<bool>& ShouldLoad() = 0;
    // The saved settlement has been applied and has settled (set by the progress driver).
    [[nodiscard]] virtual eng::rx::ReactiveProperty<bool>& WasLoaded() = 0;
};

} // namespace game
