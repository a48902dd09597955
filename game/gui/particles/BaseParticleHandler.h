#pragma once
// A particle effect of a scene object: plays, stops and clears the particle systems of its object
// (and its children). Effects with their own behaviour override the three operations.
#include "engine/scene/Component.h"

namespace game {

class BaseParticleHandler : public eng::Component {
public:
    virtual void Play();
    virtual void Stop();
    virtual void Clear();
};

} // namespace game
