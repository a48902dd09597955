#pragma once
// Pieces of the location scene that serve the whole location rather than one of its subsystems.
namespace eng {
class Scene;
}
namespace eng::assets {
class AssetDatabase;
}

namespace game {

struct LocationConfig;
struct LocationCameras;
struct SoundMixers;

// The location's sound: the muting of the game's three mixers after the sound switches (all of
// them muted for the first seconds), the audio manager with its pool of sound objects and its
// categories, and the click that every tap makes, through the interface mixer.
void BuildLocationSound(eng::Scene& scene, const SoundMixers& mixers, eng::assets::AssetDatabase& assets);

// The debug console's flying camera ("Camera" / "FlyCamera") with its on-screen joysticks: it flies
// the location's camera, with the camera rig held off meanwhile.
void BuildFlyingCamera(eng::Scene& scene, const LocationCameras& cameras);

// A debug label per resource buffer of the location (its resource and count), hidden until the
// debug console's "Location" / "Buffer labels" shows them.
void BuildBufferLabels(eng::Scene& scene, const LocationConfig* config);

// The component that interface events and animations switch features with.
void BuildFeatureSwitcher(eng::Scene& scene);

} // namespace game
