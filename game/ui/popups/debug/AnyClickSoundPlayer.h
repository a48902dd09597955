#pragma once
// Plays a sound on every tap: each frame in which the primary pointer button (or a finger) was
// released, its audio source plays from the start, whatever the tap hit or whether taps reach
// anything at all.
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class AnyClickSoundPlayer final : public eng::Component {
public:
    eng::ObjectRef<eng::AudioSource> audioSource; // scene data

protected:
    void Update() override;
};

} // namespace game
