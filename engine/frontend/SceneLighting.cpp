/*
 * Takes a snapshot of the lights and works out one colour per drawn thing from it. Collect builds
 * the list, SpriteColor and GraphicColor decide whether their thing is lit and where it stands,
 * and both end in Modulate, which applies the material and asks LightAt for the sum. The list
 * stays as it was at construction, so lights that move or change later need a new Collect.
 */
#include "engine/frontend/SceneLighting.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SceneWalk.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGraphics.h"

namespace eng::frontend {
namespace {

float Squared(Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }

// The middle and the area of a rectangle through four world corners (bottom-left, top-left,
// top-right, bottom-right).
SceneLighting::Place PlaceOf(const Vector3 (&corners)[4]) {
    // Opposite corners average to the middle even when the rectangle is turned. The area is the
    // product of two edges that meet at corner 0: edges of 4 and 3 give 12. This is exact only
    // while they meet at a right angle.
    return {(corners[0] + corners[2]) / 2,
            std::sqrt(Squared(corners[1] - corners[0])) * std::sqrt(Squared(corners[3] - corners[0]))};
}

} // namespace

SceneLighting SceneLighting::Collect() {
    std::vector<Source> sources;
    for (const Light* light : FindActiveComponents<Light>()) {
        const Color c = light->GetColor();
        const float i = light->Intensity();
        sources.push_back(
            {light->Type(), light->transform().Position(), {c.r * i, c.g * i, c.b * i, 1}, light->Range()});
    }
    return SceneLighting(std::move(sources));
}

SceneLighting::SceneLighting(std::vector<Source> lights) : _lights(std::move(lights)) {
    // Directional light is the same at every place, so without a point light the callers can skip
    // working out corners.
    _hasPoint = std::any_of(_lights.begin(), _lights.end(),
                            [](const Source& s) { return s.type == LightType::Point; });
}

Color SceneLighting::LightAt(Place place) const {
    constexpr float Pi = 3.14159265f;
    Color sum{0, 0, 0, 1};
    for (const Source& light : _lights) {
        float share = 1;
        if (light.type == LightType::Point) {
            // Also keeps the division by r2 below from dividing by zero.
            if (light.range <= 0) continue;
            const float r2 = light.range * light.range;
            const float d2 = Squared(place.position - light.position) / r2;
            if (d2 >= 1) continue;
            // With range 10 and distance 5, d2 is 0.25 and the share 0.75. A thing of twice the
            // disc's area then gets half of that, 0.375.
            share = 1 - d2;
            // Spread over a thing larger than its reach (the ground under the whole settlement).
            if (place.area > Pi * r2) share *= Pi * r2 / place.area;
        }
        sum.r += light.color.r * share;
        sum.g += light.color.g * share;
        sum.b += light.color.b * share;
    }
    return sum;
}

Color SceneLighting::Modulate(Color own, const Material* material, Place place, bool lit) const {
    Color c = own;
    float glow = 0;
    if (material) {
        const Color tint = material->GetColor(Material::ColorProperty);
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        if (material->HasProperty(material->GlowProperty()))
            glow = std::clamp(material->GetFloat(material->GlowProperty()), 0.0f, 1.0f);
    }
    // Leaves before the cap at 1, so an unlit colour keeps whatever the tint made of it.
    if (!lit || _lights.empty()) return c;
    const Color light = LightAt(place);
    // The glow is a floor under the light: colour 0.5, light 0.2 and glow 0.6 give 0.3. Alpha is
    // left alone.
    c.r = std::min(c.r * std::max(light.r, glow), 1.0f);
    c.g = std::min(c.g * std::max(light.g, glow), 1.0f);
    c.b = std::min(c.b * std::max(light.b, glow), 1.0f);
    return c;
}

Color SceneLighting::SpriteColor(const Camera& camera, const SpriteRenderer& sprite) const {
    const bool lit = camera.Lit() && !_lights.empty();
    Place place;
    if (lit && _hasPoint) {
        Vector3 corners[4];
        sprite.GetWorldCorners(corners);
        place = PlaceOf(corners);
    }
    return Modulate(sprite.GetColor(), sprite.SharedMaterial().get(), place, lit);
}

Color SceneLighting::GraphicColor(const UiGraphic& g) const {
    Color own = g.graphic->GetColor();
    own.a *= g.alpha;
    const bool lit = g.worldSpace && g.camera && g.camera->Lit() && !_lights.empty() &&
                     !dynamic_cast<const Text*>(g.graphic);
    // Stays at its default when there is no point light, as LightAt does not read it then.
    Place place;
    if (lit && _hasPoint) {
        Vector3 corners[4];
        g.graphic->GetRectTransform().GetWorldCorners(corners);
        place = PlaceOf(corners);
    }
    return Modulate(own, g.graphic->GetMaterial().get(), place, lit);
}

} // namespace eng::frontend
