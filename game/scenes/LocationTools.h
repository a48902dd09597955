#pragma once
// Pieces of the location scene that serve the whole location rather than one of its subsystems.
namespace eng {
class Scene;
}

namespace game {

// The location's sound: the three mixers that the sound switches mute (all of them muted for the
// first seconds), and the audio manager with its pool of sound objects and its categories.
void BuildLocationSound(eng::Scene& scene);

// The debug console's flying camera ("Camera" / "FlyCamera") with its on-screen joysticks.
void BuildFlyingCamera(eng::Scene& scene);

// The component that interface events and animations switch features with.
void BuildFeatureSwitcher(eng::Scene& scene);

} // namespace game
