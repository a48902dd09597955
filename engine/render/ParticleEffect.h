#pragma once
// A particle effect as designer data (content/effects/): its systems with their settings, built
// onto an object when a template makes the effect. The first system goes on the object itself, the
// others on children named after them (at their offsets), each with its renderer.
//
//   if (auto effect = assets.Load<eng::ParticleEffect>("effects/MergeBurst")) effect->Build(object);
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/ParticleSystem.h"

namespace eng {

class GameObject;

struct ParticleSystemSettings {
    ParticleSystemSettings() {
    } // made by hand: GCC's optimiser mistakes its value-initialised curves for unset ones
    std::string name;
    Vector3 position;
    ParticleMainModule main;
    ParticleEmissionModule emission;
    ParticleShapeModule shape;
    AnimationCurve sizeOverLifetime; // no keys: the start size all its life
    Gradient colorOverLifetime;
    std::string glyph; // empty: a soft spot
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
};

struct ParticleEffect {
    std::vector<ParticleSystemSettings> systems;

    // The root system (null for an effect without systems). Built outside a scene build, the
    // systems that play on awake start at once.
    ParticleSystem* Build(GameObject& object) const;
};

} // namespace eng
