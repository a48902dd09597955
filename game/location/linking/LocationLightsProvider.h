#pragma once
// The lights of the location that the day-light system drives.
#include <memory>
#include <vector>

#include "engine/rx/ReactiveCollection.h"
#include "engine/scene/Component.h"
#include "game/foundation/contracts/LocationSceneContracts.h"

namespace game {
class LocationLightIdentifier;
}

// The scene component lives in its own namespace: the location entity's component that holds it
// has the same name (game::LocationLightsProvider).
namespace game::location {

class LocationLightsProvider final : public eng::Component, public ILocationLightsProvider {
public:
    std::vector<::game::LocationLightIdentifier*> lights;

    // Built from `lights` on first use and kept.
    [[nodiscard]] const eng::rx::ReactiveCollection<ILocationLightIdentifier*>& Elements() const override;

    // Authoring: every light identifier of the provider's scene, inactive ones included, in scene
    // order (roots in order, each depth first).
    void Bake();

private:
    mutable std::unique_ptr<eng::rx::ReactiveCollection<ILocationLightIdentifier*>> _elements;
};

} // namespace game::location
