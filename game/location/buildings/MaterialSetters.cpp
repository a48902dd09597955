/*
 * Applies a look to one drawn part: a colour goes straight to the graphic, while a float goes
 * through OwnMaterial, which first gives the renderer a material of its own.
 */
#include "game/location/buildings/MaterialSetters.h"

#include <map>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"

namespace game {

void MaterialColorInstallHandler::ApplyMaterial(int v) {
    if (!meshRenderer) return;
    for (const Config& config : colors)
        if (config.ID == v) {
            meshRenderer->SetColor(config.Color);
            return;
        }
}

void MaterialFloatHandler::ApplyMaterial(float v) {
    if (!meshRenderer) return;
    OwnMaterial(*meshRenderer)->SetFloat(propertyName, v);
}

std::shared_ptr<eng::Material> OwnMaterial(eng::Renderer& renderer) {
    // Renderers whose material was made their own, with that material.
    static std::map<const eng::Renderer*, std::weak_ptr<eng::Material>> own;
    const auto found = own.find(&renderer);
    // The remembered material counts only while it is alive and still set on the renderer; if
    // another was set since, a fresh copy is made from that one.
    if (found != own.end())
        if (auto kept = found->second.lock(); kept && kept == renderer.SharedMaterial()) return kept;
    const std::shared_ptr<eng::Material>& shared = renderer.SharedMaterial();
    auto instance = shared ? std::make_shared<eng::Material>(*shared) : std::make_shared<eng::Material>();
    renderer.SetSharedMaterial(instance);
    // Kept as a weak pointer, so this map does not keep the material alive.
    own[&renderer] = instance;
    return instance;
}

} // namespace game
