/*
 * Serves a directory of scene objects by key, built on the first request from the list that Bake
 * gathers from the scene.
 */
#include "game/location/linking/LocationLinksProvider.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/gui/identification/GameObjectIdentifier.h"

namespace game {

const std::map<std::string, GameObjectIdentifier*, std::less<>>&
LocationLinksProvider::GuidProviders() const {
    if (!_built) {
        // A separate flag, since an empty map may also be a finished one.
        _built = true;
        for (GameObjectIdentifier* identifier : guidProviders) {
            if (!identifier) continue;
            const auto [it, added] = _cache.emplace(identifier->Key(), identifier);
            if (!added) eng::Log::Error("Duplicate location object key {0}", it->first);
        }
    }
    return _cache;
}

void LocationLinksProvider::Bake() {
    // Map and flag are reset together: were only the flag cleared, emplace would keep the old
    // entries over the new ones.
    _cache.clear();
    _built = false;
    guidProviders.clear();
    for (eng::GameObject* root : gameObject().GetScene().RootObjects())
        for (auto* identifier : root->GetComponentsInChildren<GameObjectIdentifier>(true))
            guidProviders.push_back(identifier);
}

} // namespace game
