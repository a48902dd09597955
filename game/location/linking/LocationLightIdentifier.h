#pragma once
// A scene light of the location under the key that the location's light configurations name.
#include <string>

#include "engine/render/Light.h"
#include "engine/scene/Component.h"
#include "game/foundation/contracts/LocationSceneContracts.h"

namespace game {

class LocationLightIdentifier final : public eng::Component, public ILocationLightIdentifier {
public:
    std::string key;
    eng::Light* lightReference = nullptr;

    [[nodiscard]] const std::string& ID() const override { return key; }
    [[nodiscard]] eng::Light* Light() const override { return lightReference; }

    // As when the component is reset while the scene is edited: the light of its own object.
    void Reset() { lightReference = GetComponent<eng::Light>(); }
};

} // namespace game
