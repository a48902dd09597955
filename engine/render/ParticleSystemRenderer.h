#pragma once
// The renderer of a particle system (same object): its sorting layer and order place the effect
// among sprites and other effects.
#include "engine/render/Renderer.h"

namespace eng {

class ParticleSystemRenderer : public Renderer {};

} // namespace eng
