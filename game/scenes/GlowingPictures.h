#pragma once
// Draws the pictures under its object with a renderer's material, so that they glow as that
// material says (its glow property, see eng::Material): the fireplace shines by its fire, whose
// glow the furnace's view sets by the burn mode in force. Pictures added under the object later
// (a new level's) take the material too.
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace eng {
class Renderer;
} // namespace eng

namespace game {

class GlowingPictures final : public eng::Component {
public:
    eng::ObjectRef<eng::Renderer> source;

protected:
    void LateUpdate() override;
};

} // namespace game
