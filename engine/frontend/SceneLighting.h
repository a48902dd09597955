#pragma once
// The colour each drawn thing takes from the scene's lights and from its material: one colour per
// sprite or graphic, worked out as the draw list is built (no pass over pixels, so the software
// renderer pays a few multiplications a thing).
//
// Lit: a sprite, or a graphic of a world-space canvas (but a text: texts stay readable), drawn by
// a lit camera (Camera::Lit). Its colour, per channel, times the sum of the lights that reach its
// position: each directional light's colour times intensity, and each point light's colour times
// intensity times 1 - (d / range)^2 at a distance d below its range, spread over a thing larger
// than the light's disc (times the disc's area over the thing's). Channels stop at 1. With no
// light in the loaded scenes a lit camera draws things as they are. The interface (screen-space
// and overlay canvases) is never lit.
//
// A lit thing whose material glows (Material.h) takes, per channel, the greater of the light and
// the glow. Every sprite and graphic, lit or not: its colour times its material's "_Color".
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Light.h"

namespace eng {
class Camera;
class Material;
class SpriteRenderer;
struct UiGraphic;
} // namespace eng

namespace eng::frontend {

class SceneLighting {
public:
    struct Source {
        LightType type = LightType::Directional;
        Vector3 position;
        Color color; // colour times intensity
        float range = 0;
    };

    // Where a lit thing is: the middle of its rectangle and the rectangle's area, in world units.
    struct Place {
        Vector3 position;
        float area = 0;
    };

    // The active, enabled lights of the loaded scenes as they stand now.
    [[nodiscard]] static SceneLighting Collect();
    explicit SceneLighting(std::vector<Source> lights);

    [[nodiscard]] Color SpriteColor(const Camera& camera, const SpriteRenderer& sprite) const;
    // With its canvas groups' alpha.
    [[nodiscard]] Color GraphicColor(const UiGraphic& graphic) const;
    // A thing of colour `own` with `material` (may be null) at a place, lit or not.
    [[nodiscard]] Color Modulate(Color own, const Material* material, Place place, bool lit) const;
    // The sum of the lights that reach a place (its alpha is 1).
    [[nodiscard]] Color LightAt(Place place) const;

private:
    std::vector<Source> _lights;
    bool _hasPoint = false;
};

} // namespace eng::frontend
