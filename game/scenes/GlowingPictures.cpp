#include "game/scenes/GlowingPictures.h"

#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace game {

void GlowingPictures::LateUpdate() {
    if (!source) return;
    // The renderer's material is replaced by its own copy the first time the glow is set.
    const std::shared_ptr<eng::Material>& material = source->SharedMaterial();
    for (eng::Image* image : gameObject().GetComponentsInChildren<eng::Image>())
        if (image->GetMaterial() != material) image->SetMaterial(material);
}

} // namespace game
