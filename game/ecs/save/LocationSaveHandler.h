#pragma once
// The location scene's one switchboard (bound as a single for all of its interfaces): three
// switches, all false at creation.
#include "engine/rx/ReactiveProperty.h"
#include "game/ecs/save/ILocationSaveHandler.h"

namespace game {

class LocationSaveHandler final : public ILocationSaveHandler {
public:
    LocationSaveHandler() = default;
    LocationSaveHandler(const LocationSaveHandler&) = delete;
    LocationSaveHandler& operator=(const LocationSaveHandler&) = delete;

    [[nodiscard]] eng::rx::ReactiveProperty<bool>& ShouldHandleSave() override { return _shouldHandleSave; }
    [[nodiscard]] eng::rx::ReactiveProperty<bool>& ShouldLoad() override { return _shouldLoad; }
    [[nodiscard]] eng::rx::ReactiveProperty<bool>& WasLoaded() override { return _wasLoaded; }

private:
    eng::rx::ReactiveProperty<bool> _shouldHandleSave{false};
    eng::rx::ReactiveProperty<bool> _shouldLoad{false};
    eng::rx::ReactiveProperty<bool> _wasLoaded{false};
};

} // namespace game
