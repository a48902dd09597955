#pragma once
// The renderer of a particle system (same object): its sorting layer and order place the effect
// among sprites and other effects, and its glyph is what each particle shows: an emoji of the
// colour font ("❄"), or, when empty, a soft round spot.
#include <string>

#include "engine/render/Renderer.h"

namespace eng {

class ParticleSystemRenderer : public Renderer {
public:
    [[nodiscard]] const std::string& Glyph() const { return _glyph; }
    void SetGlyph(std::string glyph) { _glyph = std::move(glyph); }

private:
    std::string _glyph;
};

} // namespace eng
