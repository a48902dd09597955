#include "game/scenes/LocationTools.h"

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/foundation/features/FeatureSwitcher.h"
#include "game/scenes/LocationCameras.h"
#include "game/scenes/UiBuilder.h"
#include "game/services/audio/AudioClipPool.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/SoundCategoryAffectHandler.h"
#include "game/services/audio/SoundMixers.h"
#include "game/services/audio/SoundsContainer.h"
#include "game/services/debug/CameraFlyDebugController.h"
#include "game/services/debug/FlyingCamera.h"
#include "game/services/debug/IKeyboardState.h"
#include "game/services/debug/Joystick.h"
#include "game/ui/popups/debug/AnyClickSoundPlayer.h"

namespace game {
namespace {

// The container lists the categories the mixers give; no sound of the game is played by name.
constexpr const char* UiCategory = "ui";
constexpr const char* MusicCategory = "music";
constexpr int EffectsAtOnce = 8;
constexpr int UiSoundsAtOnce = 4;
constexpr int MusicAtOnce = 1;
constexpr int PooledSoundObjects = 4;
// The tap's sound, and its length when the file cannot be read.
constexpr const char* ClickSound = "audio/ui/click";
constexpr float ClickSoundSeconds = 0.05f;

constexpr int ControlsSortingOrder = 900;
const eng::Color JoystickColour{1, 1, 1, 0.25f};

MixerData Category(std::string name, const std::shared_ptr<eng::AudioMixer>& mixer, int maxInstances) {
    MixerData data;
    data.category = std::move(name);
    data.audioMixerGroup = mixer->MasterGroup();
    data.maxInstances = maxInstances;
    return data;
}

} // namespace

void BuildLocationSound(eng::Scene& scene, const SoundMixers& mixers, eng::assets::AssetDatabase& assets) {
    eng::GameObject& audio = scene.CreateRoot("Audio");
    auto& mixing = audio.AddComponent<SoundCategoryAffectHandler>();
    mixing.sounds = mixers.sounds;
    mixing.ui = mixers.ui;
    mixing.music = mixers.music;

    auto container = std::make_shared<SoundsContainer>();
    container->mixers = {Category("", mixing.sounds, EffectsAtOnce),
                         Category(UiCategory, mixing.ui, UiSoundsAtOnce),
                         Category(MusicCategory, mixing.music, MusicAtOnce)};
    auto& pool = audio.CreateChild("AudioClipPool").AddComponent<AudioClipPool>();
    pool.preInitCount = PooledSoundObjects;
    auto& manager = audio.AddComponent<AudioManager>();
    manager.pool = &pool;
    manager.soundsContainer = container;

    eng::GameObject& click = audio.CreateChild("AnyClickSound");
    click.AddComponent<AnyClickSoundPlayer>().audioSource = &eng::AddPlayedSource(
        click, assets.LoadAudioClip(ClickSound, ClickSoundSeconds), mixing.ui->MasterGroup());
}

void BuildFlyingCamera(eng::Scene& scene, const LocationCameras& cameras) {
    eng::GameObject& controls = UiBuilder::CanvasRoot(scene, "FlyCameraControls", ControlsSortingOrder);
    eng::GameObject& view = UiBuilder::Rect(controls, "ViewJoystick", {0.65f, 0.05f}, {0.95f, 0.22f});
    UiBuilder::AddImage(view, JoystickColour);
    eng::GameObject& movement = UiBuilder::Rect(controls, "MovementJoystick", {0.05f, 0.05f}, {0.35f, 0.22f});
    UiBuilder::AddImage(movement, JoystickColour);

    eng::GameObject& object = scene.CreateRoot("FlyCamera");
    auto& flying = object.AddComponent<FlyingCamera>();
    flying.keyboard = std::make_shared<HeldKeys>();
    // It flies the location's camera, and holds the rig that moves it while it does.
    flying.rigBrain = cameras.brain;
    auto& controller = object.AddComponent<CameraFlyDebugController>();
    controller.flyingCamera = &flying;
    controller.mainCamera = cameras.camera;
    controller.controlCanvas = &controls;
    controller.viewJoystick = &view.AddComponent<Joystick>();
    controller.movementJoystick = &movement.AddComponent<Joystick>();
}

void BuildFeatureSwitcher(eng::Scene& scene) {
    scene.CreateRoot("FeatureSwitcher").AddComponent<FeatureSwitcher>();
}

} // namespace game
