/*
 * Builds a self-contained scene for playing one merge board: its own container, a canvas with the
 * board image and two buttons, and a building that opens the board when tapped. Registration
 * stores a builder under the scene's name, and running that builder creates the context and its
 * installers first, then the canvas, the building and the driver. The provider components on the
 * canvas are shared by pointer, so the image and the "Generate" button work on the same board
 * link. Each frame the layout fits the interface to the screen, and the driver takes the energy
 * spent since its last pass off the current value.
 */
#include "game/board/wiring/BoardSandbox.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/Task.h"
#include "engine/core/App.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/json/Serializer.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/storage/KeyValueStorage.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/generators/EnergyProvider.h"
#include "game/board/generators/GeneratorButton.h"
#include "game/board/model/ActiveBuildingsGUIDProvider.h"
#include "game/board/model/ZelInstaller.h"
#include "game/board/wiring/BoardGeneratorProvider.h"
#include "game/board/wiring/BoardInputAdapter.h"
#include "game/board/wiring/BoardInstaller.h"
#include "game/board/wiring/BoardOpenTrigger.h"
#include "game/board/wiring/BoardTemplates.h"
#include "game/board/wiring/GodObserver.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/data/DataMangerInstaller.h"
#include "game/foundation/events/EventBusInstaller.h"
#include "game/foundation/random/GeneratorRandomService.h"
#include "game/foundation/time/DeltaTimeProvider.h"

namespace game {
namespace {

const eng::Color ButtonColour{0.25f, 0.55f, 0.85f, 1};
const eng::Color BackgroundColour{0.08f, 0.11f, 0.16f, 1};

// What the location scene and the application would give the board.
class SandboxInstaller final : public eng::di::Installer {
public:
    // The pointers are shared, so the installer keeps the storage, the assets, the configuration
    // and the clock alive for as long as it lives itself.
    SandboxInstaller(std::shared_ptr<eng::KeyValueStorage> storage,
                     std::shared_ptr<eng::assets::AssetDatabase> assets,
                     std::shared_ptr<const LocationConfig> locationConfig,
                     std::shared_ptr<const eng::Clock> clock)
        : _storage(std::move(storage)), _assets(std::move(assets)),
          _locationConfig(std::move(locationConfig)), _clock(std::move(clock)) {}

    // The first four bindings hand over objects made elsewhere, under their own types; the rest
    // are created for this container. BoardInstaller reads its location id from the LocationConfig
    // bound here, so dropping that binding breaks the board's installation as well.
    void InstallBindings(eng::di::Container& container) override {
        container.BindInstance(_storage);
        container.BindInstance(_assets);
        container.BindInstance(_locationConfig);
        container.BindInstance(_clock);
        container.BindInstance(std::make_shared<GeneratorRandomService>(eng::Random::Shared()))
            .As<IRandomService>();
        container.Bind<DeltaTimeProvider>()
            .As<IDeltaTimeProvider, IDeterminatedDeltaTimeProvider>()
            .AsSingle();
        // The active key is the same BoardId that BuildBuilding puts into the building's trigger.
        // The two must stay equal, or a tap would ask for a board that is not among the active
        // ones.
        auto active = std::make_shared<ActiveBuildingsGUIDProvider>();
        active->AddKey(BoardSandbox::BoardId);
        container.BindInstance(active).As<IActiveBuildingsGUIDProvider>();
        // One single instance stands behind the three interfaces, so the spent amount that
        // BoardSandboxDriver reads and the energy value it lowers belong to the same object.
        container.Bind<EnergyProvider>()
            .As<IEnergyProvider, IEnergyDecrementService, eng::rx::IDisposable>()
            .AsSingle();
    }

private:
    std::shared_ptr<eng::KeyValueStorage> _storage;
    std::shared_ptr<eng::assets::AssetDatabase> _assets;
    std::shared_ptr<const LocationConfig> _locationConfig;
    std::shared_ptr<const eng::Clock> _clock;
};

// Keeps the board square as wide as the screen allows, centred, the button below it, and "Close"
// in the top-left corner a margin clear of the window's edges, large enough for its word.
class SandboxLayout final : public eng::Component {
public:
    // Filled in by BuildSandbox after the component is added. Apply skips a reference that gives
    // null, so the layout still works for the others when one is unset.
    eng::ObjectRef<eng::RectTransform> board;
    eng::ObjectRef<eng::RectTransform> button;
    eng::ObjectRef<eng::RectTransform> close;

protected:
    // Applied at the start and again every frame, so a resized window is followed without any
    // change event.
    void Start() override { Apply(); }
    void Update() override { Apply(); }

private:
    // Positions are offsets from the canvas centre with y pointing up, which holds because
    // CentredRect puts anchors and pivot in the middle.
    void Apply() {
        const float width = static_cast<float>(eng::Screen::Width());
        const float height = static_cast<float>(eng::Screen::Height());
        // The height limit leaves room for the buttons and the building. On 1080 x 1920 it is
        // min(1080, 1344) = 1080; on 1920 x 1080 it is min(1920, 756) = 756.
        const float side = std::min(width, height * 0.7f);
        if (eng::RectTransform* rect = board.Get()) rect->SetSizeDelta({side, side});
        // With a side of 1080 the button is 432 x 118.8 and its centre lies 648 below the screen's
        // centre. Its top edge is then at 588.6, which leaves 48.6 free under the board's lower
        // edge at 540.
        if (eng::RectTransform* rect = button.Get()) {
            rect->SetSizeDelta({side * 0.4f, side * 0.11f});
            rect->SetAnchoredPosition({0, -side * 0.5f - side * 0.1f});
        }
        if (eng::RectTransform* rect = close.Get()) {
            // The size grows with the board but never falls below the GodObserver minimum, at
            // twice the width for the word. With a side of 1080 the scaled size is 280.8 x 108, if
            // the minimum is not larger.
            const eng::Vector2 size{std::max(GodObserver::CloseButtonSize * 2, side * 0.26f),
                                    std::max(GodObserver::CloseButtonSize, side * 0.1f)};
            const float margin = side * 0.04f;
            rect->SetSizeDelta(size);
            // Half the size is added because the pivot is the button's centre. On 1080 x 1920 with
            // a size of 280.8 x 108 the margin is 43.2 and the centre lands at (-356.4, 862.8).
            rect->SetAnchoredPosition({-width / 2 + margin + size.x / 2, height / 2 - margin - size.y / 2});
        }
    }
};

// As the "Generate" label reads.
constexpr int CloseLabelSize = 40;

// Gives a child pinned to its parent's centre. It keeps no useful size of its own here: the caller
// or SandboxLayout has to set one.
eng::GameObject& CentredRect(eng::GameObject& parent, std::string name) {
    eng::GameObject& child = parent.CreateChild(std::move(name));
    auto& rect = child.AddComponent<eng::RectTransform>();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    return child;
}

// A label over the whole button that lets the pointer through to it.
eng::Text& ButtonLabel(eng::GameObject& button, std::string text, int fontSize) {
    eng::GameObject& labelObject = button.CreateChild("Label");
    auto& labelRect = labelObject.AddComponent<eng::RectTransform>();
    // Anchors at opposite corners with no extra size make the label stretch with its button, so
    // SandboxLayout can resize the button without touching the label.
    labelRect.SetAnchorMin({0, 0});
    labelRect.SetAnchorMax({1, 1});
    labelRect.SetSizeDelta({0, 0});
    auto& label = labelObject.AddComponent<eng::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetRaycastTarget(false);
    label.SetAlignment(eng::TextAnchor::MiddleCenter);
    return label;
}

// The sawmill above the board image, seen by the scene's main camera: a tap on it opens its board;
// the "Close" button at the top-left corner closes it. Gives the button.
eng::GameObject& BuildBuilding(eng::Scene& scene, eng::GameObject& canvasObject) {
    eng::GameObject& cameraObject = scene.CreateRoot("MainCamera");
    // The camera stands back along z from the building, which lies at z = 0. The projection is
    // orthographic, so the distance does not change the building's size on screen; CameraSize
    // does.
    cameraObject.transform().SetPosition({0, 0, -BoardSandbox::CameraDistance});
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(BoardSandbox::CameraSize);
    camera.SetClearFlags(eng::CameraClearFlags::SolidColor);
    camera.SetBackgroundColor(BackgroundColour);

    eng::GameObject& building = scene.CreateRoot(BoardSandbox::BuildingName);
    // With 5 world units to half the screen's height, 3.9 units up is 78% of the way to the top
    // edge. On a height of 1920 that is about 749 pixels above the centre, clear of the board
    // image, which ends at 540.
    building.transform().SetPosition({0, BoardSandbox::BuildingHeight, 0});
    building.transform().SetLocalScale({BoardSandbox::BuildingSize, BoardSandbox::BuildingSize, 1});
    building.AddComponent<eng::SpriteRenderer>().SetSprite("sawmill");
    // The observer's ray needs the collider to hit the building, and the trigger on the same
    // object then supplies the board id. Without either one a tap here does nothing.
    building.AddComponent<eng::BoxCollider>();
    building.AddComponent<BoardOpenTrigger>().BuildingId = BoardSandbox::BoardId;

    eng::GameObject& close = CentredRect(canvasObject, GodObserver::CloseLabel);
    // A starting size only; SandboxLayout replaces it once it runs.
    close.GetComponent<eng::RectTransform>()->SetSizeDelta(
        {GodObserver::CloseButtonSize, GodObserver::CloseButtonSize});
    close.AddComponent<eng::Image>().SetColor(ButtonColour);
    // The observer sits on the button because closing reaches it as a click on this object, while
    // opening comes from its own check of the pointers each frame.
    auto& observer = close.AddComponent<GodObserver>();
    // Naming the camera here spares the observer its search through all cameras.
    observer.mainCamera = &camera;
    ButtonLabel(close, GodObserver::CloseLabel, CloseLabelSize);
    return close;
}

// Runs whenever the registered scene is built. The context and its installers come before the
// components that rely on its bindings, such as the driver, which is added last.
void BuildSandbox(eng::Scene& scene, const std::shared_ptr<eng::KeyValueStorage>& storage,
                  const std::shared_ptr<eng::assets::AssetDatabase>& assets) {
    eng::GameObject& contextObject = scene.CreateRoot("BoardSandboxContext");
    auto& context = contextObject.AddComponent<eng::di::SceneContext>();
    context.SetParent(nullptr); // its own chain: the sandbox runs without the game's contexts
    // Added ahead of BoardInstaller, which needs the LocationConfig to be in the container
    // already. This installer is no component, so the context receives it as a shared pointer; the
    // ones below are components of the context object.
    context.AddInstaller(std::make_shared<SandboxInstaller>(
        storage, assets, ConfigLoader::Load<LocationConfig>(*assets, BoardSandbox::LocationConfigAddress),
        scene.Manager().GetApp().ClockPtr()));
    context.AddInstaller(contextObject.AddComponent<EventBusInstaller>());
    context.AddInstaller(contextObject.AddComponent<DataMangerInstaller>());
    context.AddInstaller(contextObject.AddComponent<ZelInstaller>());
    auto& boardInstaller = contextObject.AddComponent<BoardInstaller>();
    // Both fields are scene data that InstallBindings uses, so they are set before the installer
    // is handed to the context.
    boardInstaller.boardViewTemplate = TemplateReference(BoardTemplates::BoardView);
    boardInstaller._generatorsList =
        ConfigLoader::Load<GeneratorsList>(*assets, BoardTemplates::GeneratorsListAddress);
    context.AddInstaller(boardInstaller);

    scene.CreateRoot("EventSystem").AddComponent<eng::EventSystem>();

    eng::GameObject& canvasObject = scene.CreateRoot("BoardCanvas");
    canvasObject.AddComponent<eng::RectTransform>();
    canvasObject.AddComponent<eng::Canvas>().SetRenderMode(eng::RenderMode::ScreenSpaceOverlay);
    // The one link to the board: the generator provider and the input adapter both point to it, so
    // "Generate" and the pointer act on the same board.
    auto& link = canvasObject.AddComponent<DumpBoardProvider>();
    auto& generators = canvasObject.AddComponent<BoardGeneratorProvider>();
    generators.boardLinkProvider = &link;
    auto& texture = canvasObject.AddComponent<MergeRendererTextureProvider>();

    eng::GameObject& boardObject = CentredRect(canvasObject, "Board");
    auto& image = boardObject.AddComponent<eng::RawImage>();
    auto& adapter = boardObject.AddComponent<BoardInputAdapter>();
    adapter.boardProvider = &link;
    // The adapter gets the very rectangle that SandboxLayout resizes, not a copy of its size.
    adapter.renderRectTransform = boardObject.GetComponent<eng::RectTransform>();
    adapter.drawer = &image;
    adapter.rendererTextureProvider = &texture;

    eng::GameObject& buttonObject = CentredRect(canvasObject, "Generate");
    buttonObject.AddComponent<eng::Image>().SetColor(ButtonColour);
    // The button is built on the generator provider, which therefore has to exist by now.
    GeneratorButton::Build(buttonObject, generators);
    ButtonLabel(buttonObject, "Generate", 40);

    auto& layout = canvasObject.AddComponent<SandboxLayout>();
    layout.board = boardObject.GetComponent<eng::RectTransform>();
    layout.button = buttonObject.GetComponent<eng::RectTransform>();

    eng::GameObject& close = BuildBuilding(scene, canvasObject);
    // Set apart from the other two because the "Close" button is only created together with the
    // building.
    layout.close = close.GetComponent<eng::RectTransform>();
    scene.CreateRoot("BoardSandbox").AddComponent<BoardSandboxDriver>();
}

} // namespace

void RegisterBoardSandbox(std::shared_ptr<eng::KeyValueStorage> storage,
                          std::shared_ptr<eng::assets::AssetDatabase> assets) {
    // Both are needed to build the scene, so a null one is reported here and nothing is
    // registered, neither the templates nor the scene.
    if (!storage || !assets) {
        eng::Log::Error("Board sandbox: no storage or no asset database; the scene is not registered");
        return;
    }
    BoardTemplates::Register(*assets);
    // The builder runs later, perhaps several times, so it captures the shared pointers by value
    // and keeps storage and assets alive while it is registered.
    eng::SceneRegistry::Register(BoardSandbox::SceneName, [storage, assets](eng::Scene& scene) {
        BuildSandbox(scene, storage, assets);
    });
}

// Removes the scene's entry only; the board templates stay registered.
void UnregisterBoardSandbox() { eng::SceneRegistry::Unregister(BoardSandbox::SceneName); }

// ---- BoardSandboxDriver -------------------------------------------------------------------------

void BoardSandboxDriver::Construct(std::shared_ptr<IEnergyProvider> energy,
                                   std::shared_ptr<IEnergyDecrementService> decrement) {
    _energy = std::move(energy);
    _decrement = std::move(decrement);
}

void BoardSandboxDriver::Start() {
    // Without an injected provider the driver does nothing, here and in Update.
    if (!_energy) return;
    _energy->ApplyMaxEnergy(BoardSandbox::Energy);
    _energy->ApplyEnergy(BoardSandbox::Energy);
}

void BoardSandboxDriver::Update() {
    if (!_energy || !_decrement) return;
    // The buffer collects what was spent since the last reset. With 100 in store and 3 spent, the
    // energy becomes 97; with 2 in store and 5 spent, it stops at 0.
    const float spent = _decrement->DecrementBuffer().Value();
    if (spent <= 0) return;
    _energy->ApplyEnergy(std::max(0.0f, _energy->Value().Value() - spent));
    // Without this reset the same amount would be taken off again on every later frame.
    _decrement->ResetDec();
}

} // namespace game
