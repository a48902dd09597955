#pragma once
// The location's directory of identified scene objects by key: every interface, popup and
// tutorial that must reach a building or another scene object by its configuration key looks it
// up here.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/contracts/LocationSceneContracts.h"

namespace game {

class LocationLinksProvider final : public eng::Component, public ILocationLinksProvider {
public:
    std::vector<GameObjectIdentifier*> guidProviders;

    // Built from `guidProviders` on first use and kept: the same map on every call. Two
    // identifiers with one key are an error (logged); the first keeps the key.
    [[nodiscard]] const std::map<std::string, GameObjectIdentifier*, std::less<>>&
    GuidProviders() const override;

    // Authoring: every identifier of the provider's scene, inactive ones included, in scene order
    // (roots in order, each depth first); clears the directory.
    void Bake();

private:
    mutable std::map<std::string, GameObjectIdentifier*, std::less<>> _cache;
    mutable bool _built = false;
};

} // namespace game
