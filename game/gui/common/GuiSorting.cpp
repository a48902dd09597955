/*
 * Moves a root canvas to a new sorting order and shifts the listed nested canvases and particle
 * renderers along with it. The Find functions gather those lists, and SetOrder then works from
 * them without searching the hierarchy.
 */
#include "game/gui/common/GuiSorting.h"

#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace game::GuiSorting {

int Order(const eng::Canvas* root) { return root ? root->SortingOrder() : 0; }

void SetOrder(eng::Canvas* root, const Canvases& canvases, const Particles& particles, int order) {
    if (!root) return;
    // Must be read before the root changes. With the root at 100 and a nested canvas at 103, order
    // 200 gives a delta of 100 and moves the canvas to 203.
    const int delta = order - root->SortingOrder();
    root->SetSortingOrder(order);
    for (const auto& canvas : canvases) {
        if (!canvas) continue;
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(canvas->SortingOrder() + delta);
        canvas->SetSortingLayerName(root->SortingLayerName());
    }
    for (const auto& renderer : particles) {
        if (!renderer) continue;
        renderer->SetSortingOrder(renderer->SortingOrder() + delta);
        renderer->SetSortingLayerName(root->SortingLayerName());
    }
}

Canvases FindCanvases(const eng::GameObject& object, const eng::Canvas* root) {
    Canvases out;
    for (eng::Canvas* canvas : object.GetComponentsInChildren<eng::Canvas>(true))
        if (canvas != root) out.emplace_back(canvas);
    return out;
}

Particles FindParticles(const eng::GameObject& object) {
    Particles out;
    for (eng::ParticleSystemRenderer* renderer :
         object.GetComponentsInChildren<eng::ParticleSystemRenderer>(true))
        out.emplace_back(renderer);
    return out;
}

} // namespace game::GuiSorting
