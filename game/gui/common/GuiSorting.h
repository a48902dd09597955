#pragma once
// The sorting shared by popups and screens: nested canvases and particle renderers move with the
// root canvas, keeping their offsets above it, onto the root's sorting layer.
#include <vector>

#include "engine/scene/ObjectRef.h"

namespace eng {
class Canvas;
class GameObject;
class ParticleSystemRenderer;
} // namespace eng

namespace game::GuiSorting {

using Canvases = std::vector<eng::ObjectRef<eng::Canvas>>;
using Particles = std::vector<eng::ObjectRef<eng::ParticleSystemRenderer>>;

[[nodiscard]] int Order(const eng::Canvas* root);
// root's order becomes order; each nested canvas overrides sorting and moves by the same delta,
// as does each particle renderer; all take the root's sorting layer. Missing entries are skipped.
void SetOrder(eng::Canvas* root, const Canvases& canvases, const Particles& particles, int order);
// Authoring: every canvas of the object and its descendants but root; every particle renderer.
[[nodiscard]] Canvases FindCanvases(const eng::GameObject& object, const eng::Canvas* root);
[[nodiscard]] Particles FindParticles(const eng::GameObject& object);

} // namespace game::GuiSorting
