/*
 * Adds four helpers to a location scene: its sound, a flying camera with two on-screen sticks, a
 * list of buffer labels, and the feature switcher. BuildLocationScene calls one function for each;
 * they share no state with one another, and each creates its own root objects. Components are
 * added first and have their fields filled afterwards, so a field is not yet set while
 * AddComponent runs. Sound settings go from the sound container through AddSound into audio
 * sources, while the labels are reached through a debug console option that shows or hides their
 * canvas.
 */
#include "game/scenes/LocationTools.h"

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/debug/DebugConsole.h"
#include "engine/debug/OptionContainer.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/ResourcesBufferContainer.h"
#include "game/foundation/features/FeatureSwitcher.h"
#include "game/location/buildings/TempBufferIndicator.h"
#include "game/scenes/LocationCameras.h"
#include "game/scenes/UiBuilder.h"
#include "game/services/audio/AudioClipPool.h"
#include "game/services/audio/AudioManager.h"
#include "game/services/audio/SoundCategoryAffectHandler.h"
#include "game/services/audio/SoundMixers.h"
#include "game/services/audio/SoundsContainer.h"
#include "game/services/audio/SoundsContainerAsset.h"
#include "game/services/debug/CameraFlyDebugController.h"
#include "game/services/debug/FlyingCamera.h"
#include "game/services/debug/IKeyboardState.h"
#include "game/services/debug/Joystick.h"
#include "game/ui/popups/debug/AnyClickSoundPlayer.h"

namespace game {
namespace {

constexpr int PooledSoundObjects = 4;
// The sounds the location plays itself, by their names in the sound container, and the lengths
// their users state (what plays when a file cannot be read).
constexpr const char* ClickSound = "click";
constexpr float ClickSoundSeconds = 0.05f;
constexpr const char* MusicSound = "music";
constexpr float MusicSeconds = 8.0f;

// A source of the named sound on a new child of parent, through its category's group, with the
// play settings its configuration gives; null (after an error line) when the container lacks it.
eng::AudioSource* AddSound(eng::GameObject& parent, const std::string& child,
                           const SoundsContainer& container, const char* name, float statedSeconds,
                           eng::assets::AssetDatabase& assets) {
    // The lookup comes before the child object is created, so a name the container lacks leaves no
    // empty child under the parent.
    const std::shared_ptr<const SoundConfig> config = container.GetOrCreate(name);
    if (!config) {
        eng::Log::Error("{0}.json names no sound '{1}'", SoundsContainerAsset::Address, name);
        return nullptr;
    }
    // A sound whose category is not found still gets its source, only with a null mixer group.
    const ICategoryConfig* category = container.GetOrCreateCategory(config->CategoryKey());
    eng::GameObject& object = parent.CreateChild(child);
    auto& source = eng::AddPlayedSource(object, assets.LoadAudioClip(config->AudioGuid(), statedSeconds),
                                        category ? category->AudioMixerGroup() : nullptr);
    // The play settings are taken whole from one side: the sound's custom configuration when it
    // overrides, otherwise the defaults. The two are not merged field by field here.
    const SoundPlayConfig play = config->OverrideConfig() ? SoundPlayConfig::CopyOf(config->CustomConfig())
                                                          : SoundPlayConfig::Default();
    source.SetLoop(play.loop);
    source.SetPriority(play.priority);
    source.SetPitch(play.pitch);
    source.SetSpatialBlend(play.spatialBlend);
    source.SetReverbZoneMix(play.reverbZoneMix);
    // Volume has a switch of its own, apart from the other settings. With OverrideVolume on,
    // MaxVolume wins even over the volume of a custom configuration; with it off, the volume comes
    // from whichever play settings were chosen above.
    source.SetVolume(config->OverrideVolume() ? config->MaxVolume() : play.volume);
    return &source;
}

constexpr int ControlsSortingOrder = 900;
// A stick of the flying camera: a ring the finger drags in, its knob following the finger.
constexpr float JoystickSize = 280;        // canvas units, square
// With a ring of 280 units the knob is 280 * 0.42 = 117.6 units square.
constexpr float JoystickKnobShare = 0.42f; // of the ring's side
const eng::Color JoystickRingColour{1, 1, 1, 0.55f};
const eng::Color JoystickKnobColour{1, 1, 1, 0.95f};
constexpr const char* JoystickRingSprite = "debug/joystick-ring";
constexpr const char* JoystickKnobSprite = "debug/joystick-knob";

// Both anchors are the same point, a fraction of the canvas, so the size delta is the ring's full
// size and the stick keeps its relative place on any screen shape. The returned stick belongs to
// the ring object.
Joystick& BuildJoystick(eng::GameObject& controls, const char* name, eng::Vector2 centre) {
    eng::GameObject& ring = UiBuilder::Rect(controls, name, centre, centre);
    ring.GetComponent<eng::RectTransform>()->SetSizeDelta({JoystickSize, JoystickSize});
    UiBuilder::AddImage(ring, JoystickRingColour, JoystickRingSprite);
    eng::GameObject& knob = UiBuilder::Rect(ring, "Knob", {0.5f, 0.5f}, {0.5f, 0.5f});
    auto* knobRect = knob.GetComponent<eng::RectTransform>();
    knobRect->SetSizeDelta({JoystickSize * JoystickKnobShare, JoystickSize * JoystickKnobShare});
    // The knob covers the middle of the ring, so it is left out of raycasts: a touch there has to
    // reach the ring, whose object carries the Joystick.
    UiBuilder::AddImage(knob, JoystickKnobColour, JoystickKnobSprite).SetRaycastTarget(false);
    auto& stick = ring.AddComponent<Joystick>();
    stick.knob = knobRect;
    return stick;
}
const eng::Color TitleTextColour{0.13f, 0.2f, 0.3f, 1};

// Below the 900 of the stick canvas, so the sticks stay above the labels when both are shown.
constexpr int BufferLabelsSortingOrder = 890;
constexpr int BufferLabelSize = 26;
constexpr float BufferLabelHeight = 0.025f; // of the screen

// The console's switch of the buffer labels; it goes with the labels.
class BufferLabelsSwitch final : public eng::Component {
public:
    static constexpr const char* Category = "Location";
    static constexpr const char* Option = "Buffer labels";

    eng::ObjectRef<eng::GameObject> labels;

protected:
    // The callbacks read the labels field when the console calls them, not when they are
    // registered, so the builder may assign it after the component is added. Once the labels are
    // gone, the option reads as off and setting it does nothing.
    void Awake() override {
        eng::debug::OptionContainer options(Category);
        options.AddBool(
            Option, [this] { return labels && labels->ActiveSelf(); },
            [this](bool shown) {
                if (labels) labels->SetActive(shown);
            });
        _registration = eng::debug::DebugConsole::Add(options);
    }
    // The registered callbacks capture this component, so they must be dropped before it is
    // destroyed.
    void OnDestroy() override { _registration.Disconnect(); }

private:
    eng::Connection _registration;
};

} // namespace

void BuildLocationSound(eng::Scene& scene, const SoundMixers& mixers, eng::assets::AssetDatabase& assets) {
    eng::GameObject& audio = scene.CreateRoot("Audio");
    auto& mixing = audio.AddComponent<SoundCategoryAffectHandler>();
    mixing.sounds = mixers.sounds;
    mixing.ui = mixers.ui;
    mixing.music = mixers.music;

    const std::shared_ptr<SoundsContainer> container = SoundsContainerAsset::Load(assets, mixers);
    auto& pool = audio.CreateChild("AudioClipPool").AddComponent<AudioClipPool>();
    pool.preInitCount = PooledSoundObjects;
    auto& manager = audio.AddComponent<AudioManager>();
    manager.pool = &pool;
    // The manager plays from the same container that the two sources below are configured from.
    manager.soundsContainer = container;

    // The click player sits on the same object as its source, and is not added at all when the
    // sound is missing.
    if (eng::AudioSource* click =
            AddSound(audio, "AnyClickSound", *container, ClickSound, ClickSoundSeconds, assets))
        click->gameObject().AddComponent<AnyClickSoundPlayer>().audioSource = click;
    // The music loops from the location's start; its mixer keeps it silent for the first seconds
    // and while the music switch is off.
    if (eng::AudioSource* music = AddSound(audio, "Music", *container, MusicSound, MusicSeconds, assets)) {
        // Looping is not set here: it comes from the play settings AddSound has already applied.
        music->SetPlayOnAwake(true);
        music->Play();
    }
}

void BuildFlyingCamera(eng::Scene& scene, const LocationCameras& cameras) {
    eng::GameObject& controls = UiBuilder::CanvasRoot(scene, "FlyCameraControls", ControlsSortingOrder);
    Joystick& view = BuildJoystick(controls, "ViewJoystick", {0.8f, 0.12f});
    Joystick& movement = BuildJoystick(controls, "MovementJoystick", {0.2f, 0.12f});

    eng::GameObject& object = scene.CreateRoot("FlyCamera");
    auto& flying = object.AddComponent<FlyingCamera>();
    flying.keyboard = std::make_shared<HeldKeys>();
    // It flies the location's camera, and holds the rig that moves it while it does.
    flying.rigBrain = cameras.brain;
    auto& controller = object.AddComponent<CameraFlyDebugController>();
    controller.flyingCamera = &flying;
    controller.mainCamera = cameras.camera;
    controller.controlCanvas = &controls;
    controller.viewJoystick = &view;
    controller.movementJoystick = &movement;
}

// Without a configuration or a buffer container the canvas stays empty, but it and its console
// switch are still created.
void BuildBufferLabels(eng::Scene& scene, const LocationConfig* config) {
    eng::GameObject& labels = UiBuilder::CanvasRoot(scene, "BufferLabels", BufferLabelsSortingOrder);
    const ResourcesBufferContainer* buffers = config ? config->ResourcesBufferContainer() : nullptr;
    if (buffers) {
        for (size_t i = 0; i < buffers->items.size(); ++i) {
            // Rows stack downwards without gaps, in the container's order: row 0 spans 0.86 to
            // 0.835 of the height and row 1 spans 0.835 to 0.81. Row 33 is the last to fit, from
            // 0.035 to 0.01.
            const float top = 0.86f - static_cast<float>(i) * BufferLabelHeight;
            eng::GameObject& label = UiBuilder::Rect(labels, "Buffer " + buffers->items[i].key,
                                                     {0.02f, top - BufferLabelHeight}, {0.5f, top});
            auto& indicator = label.AddComponent<TempBufferIndicator>();
            indicator.bufferKey = buffers->items[i].key;
            indicator.label = &UiBuilder::AddText(label, TempBufferIndicator::MissingText, BufferLabelSize,
                                                  TitleTextColour);
        }
    }
    // The labels start hidden. Their switch sits on a root of its own, so hiding the canvas does
    // not deactivate the object that can show it again.
    labels.SetActive(false);
    scene.CreateRoot("BufferLabelsSwitch").AddComponent<BufferLabelsSwitch>().labels = &labels;
}

void BuildFeatureSwitcher(eng::Scene& scene) {
    scene.CreateRoot("FeatureSwitcher").AddComponent<FeatureSwitcher>();
}

} // namespace game
