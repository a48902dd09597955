/*
 * Serves the location's lights as an observable collection of interface pointers, built lazily
 * from a list that Bake gathers from the scene.
 */
#include "game/location/linking/LocationLightsProvider.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/location/linking/LocationLightIdentifier.h"

namespace game::location {

const eng::rx::ReactiveCollection<ILocationLightIdentifier*>& LocationLightsProvider::Elements() const {
    if (!_elements) {
        // The range constructor turns each concrete pointer into its interface pointer and keeps
        // the order of the list.
        std::vector<ILocationLightIdentifier*> items(lights.begin(), lights.end());
        _elements =
            std::make_unique<eng::rx::ReactiveCollection<ILocationLightIdentifier*>>(std::move(items));
    }
    return *_elements;
}

void LocationLightsProvider::Bake() {
    lights.clear();
    for (eng::GameObject* root : gameObject().GetScene().RootObjects())
        for (auto* light : root->GetComponentsInChildren<LocationLightIdentifier>(true))
            lights.push_back(light);
}

} // namespace game::location
