#include "game/scenes/Scenes.h"

#include <iterator>
#include <string>
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Layers.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/wiring/BoardInstaller.h"
#include "game/board/wiring/BoardTemplates.h"
#include "game/colonists/ColonistsInstaller.h"
#include "game/colonists/bear/BearCreation.h"
#include "game/colonists/bear/BearInstaller.h"
#include "game/colonists/creation/ColonistsCreation.h"
#include "game/colonists/navigation/AgentFactory.h"
#include "game/ecs/save/LocationProgressInspectorHandler.h"
#include "game/foundation/bootstrap/LocationSceneSettings.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/foundation/contracts/ConfigLoader.h"
#include "game/foundation/installers/ApplicationConfigsInstaller.h"
#include "game/foundation/installers/ConfigsInstaller.h"
#include "game/foundation/installers/LocationDataInstaller.h"
#include "game/foundation/installers/PopupsListenerInstaller.h"
#include "game/foundation/ui/MainUiExtensions.h"
#include "game/gui/helpers/MainUiCanvasGroupTarget.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/gui/input/InputEventSystemLocker.h"
#include "game/gui/setup/SetupComponents.h"
#include "game/gui/style/UiStyleVisualizer.h"
#include "game/gui/ui/Button.h"
#include "game/location/analytics/LocationAnalyticsInstaller.h"
#include "game/location/camera/CameraContextSwitchController.h"
#include "game/location/camera/RoofHandler.h"
#include "game/location/expeditions/ExpeditionConfigs.h"
#include "game/location/interface/LocationInterfaceContextHandler.h"
#include "game/location/linking/LocationLightIdentifier.h"
#include "game/location/linking/LocationLightsProvider.h"
#include "game/location/linking/LocationLinksProvider.h"
#include "game/location/linking/LocationToEcsLinker.h"
#include "game/location/quests/QuestsInstaller.h"
#include "game/location/stars/StarsEcsApplyListener.h"
#include "game/location/startup/LocationContextStartHandler.h"
#include "game/meta/installers/TaskInstaller.h"
#include "game/scenes/Game.h"
#include "game/scenes/LocationBoardsDebugger.h"
#include "game/scenes/LocationBuildings.h"
#include "game/scenes/LocationCameras.h"
#include "game/scenes/LocationIndicators.h"
#include "game/scenes/LocationPicture.h"
#include "game/scenes/LocationTools.h"
#include "game/scenes/PopupsDebugger.h"
#include "game/scenes/StartupContent.h"
#include "game/scenes/TutorialPresentationDebugger.h"
#include "game/scenes/UiBuilder.h"
#include "game/scenes/installers/ECSInstaller.h"
#include "game/scenes/installers/LocationConfigInstaller.h"
#include "game/scenes/installers/LocationInstaller.h"
#include "game/services/analytics/application/InitialAnalyticsMonoInstaller.h"
#include "game/tutorials/VN_T_1/VN_T_1_TutorialHandler.h"
#include "game/tutorials/VN_T_2/VN_T_2_TutorialHandler.h"
#include "game/tutorials/VN_T_3/VN_T_3_TutorialHandler.h"
#include "game/tutorials/VN_T_4/VN_T_4_ConsoleStarter.h"
#include "game/tutorials/VN_T_4/VN_T_4_TutorialHandler.h"
#include "game/tutorials/board_open/BoardOpen_TutorialHandler.h"
#include "game/tutorials/core/TutorialCoreInstaller.h"
#include "game/tutorials/core/chain/Location1TutorialsHandler.h"
#include "game/tutorials/core/chain/TutorialsDebugger.h"
#include "game/tutorials/daily/DailyTutorialTemplates.h"
#include "game/tutorials/daily/processing/t_daily_task_processing_StartTutorialHandler.h"
#include "game/tutorials/expedition/ExpeditionTutorialTemplates.h"
#include "game/tutorials/firstgen/FirstGenTutorials.h"
#include "game/tutorials/handlers/building_tutorials/BuildingTutorials.h"
#include "game/tutorials/late/LateTutorialTemplates.h"
#include "game/tutorials/presentation/TutorialPreviewView.h"
#include "game/ui/indicators/hud/HudTemplates.h"
#include "game/ui/indicators/hud/QuestPanel.h"
#include "game/ui/indicators/notifications/LocationsNotificationInstaller.h"
#include "game/ui/indicators/world/WorldIndicatorTemplates.h"
#include "game/ui/planes/FurnacePanel.h"
#include "game/ui/planes/MergeTablePanel.h"
#include "game/ui/planes/PanelBases.h"
#include "game/ui/planes/PanelTemplates.h"
#include "game/ui/planes/orders/OrdersTemplates.h"
#include "game/ui/popups/PopupTemplates.h"
#include "game/ui/popups/build/OpenBuildingPopupHandlers.h"
#include "game/ui/popups/debug/OrdersTestHandler.h"
#include "game/ui/popups/debug/SimpleRoadMaterialConfigurer.h"
#include "game/ui/popups/debug/TaskLoggers.h"
#include "game/ui/popups/debug/TimeScaleDebugger.h"
#include "game/ui/popups/elementinfo/MergeElementInfoPopupController.h"
#include "game/ui/popups/expedition/ExpeditionPopupController.h"
#include "game/ui/popups/noenergy/NoEnergyPopupController.h"
#include "game/ui/popups/privacy/PolicyLinks.h"
#include "game/ui/popups/privacy/PrivacyPopupController.h"
#include "game/ui/popups/privacy/PrivacyPopupTemplate.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "game/ui/popups/quests/QuestPopupTemplates.h"
#include "game/ui/popups/resetgenerator/ResetGeneratorPopupController.h"
#include "game/ui/popups/scheduler/SchedulerPopupsController.h"
#include "game/ui/popups/settings/SettingsPopupController.h"

namespace game {
namespace {

constexpr const char* PopupsSortingLayer = "Popups";

const eng::Color OverlayColour{0.08f, 0.11f, 0.16f, 1};
// Over the settlement, under the popups.
constexpr int PlanesSortingOrder = 100;
// Over the world indicators, under the planes.
constexpr int MainScreenSortingOrder = 50;

// Registers the object under key for the code that finds scene objects by key.
void Identify(eng::GameObject& object, const char* key) {
    auto& identifier = object.AddComponent<InstanceKeyProvider>();
    identifier.key = key;
    identifier.staticIdentify = true;
}

// The privacy popup's template as a root of the bootstrap scene; null when its layout is faulty
// (the error line names the file).
PrivacyPopupController* BuildPrivacyPopup(eng::assets::AssetDatabase& assets, eng::Scene& scene) {
    eng::GameObject& holder = scene.CreateRoot("PrivacyPopupHolder");
    eng::GameObject* object = assets.Instantiate(PrivacyPopupTemplate::Address, &holder);
    if (object) object->SetParent(nullptr, false);
    eng::Destroy(&holder);
    auto* popup = object ? object->GetComponent<PrivacyPopupController>() : nullptr;
    // The pages of the policy's links.
    if (popup)
        if (const auto links = ConfigLoader::Load<PolicyLinks>(assets, PolicyLinks::Address))
            for (const PolicyLink& link : links->links)
                popup->urls.push_back({link.LinkId, link.URL});
    return popup;
}

void BuildBootstrapScene(Game& game, eng::Scene& scene) {
    auto& assets = *game.Environment().assets;

    eng::GameObject& contextObject = scene.CreateRoot("BootstrapContext");
    auto& context = contextObject.AddComponent<eng::di::SceneContext>();
    context.SetAutoRun(false);
    context.AddInstaller(contextObject.AddComponent<ApplicationConfigsInstaller>());
    auto& locationData = contextObject.AddComponent<LocationDataInstaller>();
    locationData.sceneSettings =
        ConfigLoader::Load<LocationSceneSettings>(assets, LocationSceneSettings::Address);
    context.AddInstaller(locationData);
    context.AddInstaller(contextObject.AddComponent<PopupsListenerInstaller>());
    auto configs = std::make_shared<ConfigsInstaller>();
    configs->rewardIconsProvider =
        ConfigLoader::Load<RewardIconsProvider>(assets, StartupContent::RewardIconsAddress);
    context.AddInstaller(configs);
    context.AddInstaller(contextObject.AddComponent<InitialAnalyticsMonoInstaller>());
    // The pass records and the tutorial service outlive every location scene.
    auto& tutorials = contextObject.AddComponent<TutorialCoreInstaller>();
    tutorials.tutorialsProvider = ConfigLoader::Load<TutorialsProvider>(assets, TutorialsProvider::Address);
    context.AddInstaller(tutorials);

    // The one event system of the run, kept with the input locker that switches it off while the
    // input is locked; both outlive the bootstrap scene's loads.
    eng::GameObject& lockerObject = scene.CreateRoot("InputLocker");
    eng::GameObject& eventSystem = lockerObject.CreateChild("EventSystem");
    eventSystem.AddComponent<eng::EventSystem>();
    lockerObject.AddComponent<InputEventSystemLocker>().eventSystemGameObject = &eventSystem;

    eng::GameObject& overlayRoot = UiBuilder::CanvasRoot(scene, "Overlay", 1000);
    auto& overlay = overlayRoot.AddComponent<eng::CanvasGroup>();
    UiBuilder::AddImage(overlayRoot, OverlayColour);
    eng::GameObject& error = UiBuilder::Rect(overlayRoot, "Error", {0.1f, 0.45f}, {0.9f, 0.55f});
    eng::Text& errorText = UiBuilder::AddText(error, "", 36, {1, 0.45f, 0.4f, 1});

    // A game that cannot start shows only its error: no popup, whose layout may be what is broken.
    PrivacyPopupController* popup = game.StartupError().empty() ? BuildPrivacyPopup(assets, scene) : nullptr;

    // The device's set-up: frame pacing and screen (both leave at once) and the render resolution.
    eng::GameObject& setup = scene.CreateRoot("DeviceSetup");
    setup.CreateChild("FrameRate").AddComponent<FrameRateInstaller>();
    setup.CreateChild("Orientation").AddComponent<ScreenOrientationInstaller>();
    setup.AddComponent<ScreenResolutionHack>();

    eng::GameObject& tbObject = scene.CreateRoot("TB");
    auto& tb = tbObject.AddComponent<TB>();
    tb.context = &context;
    tb._popup = popup;
    tb._popupObject = popup ? &popup->gameObject() : nullptr;
    tb.overlayCanvas = &overlay;
    tb.overlayErrorText = &errorText;
    tb.storage = game.Environment().storage;
    tb.random = game.Project().GetContainer()->Resolve<IRandomService>();
    tb.startupError = game.StartupError();
}

// The HUD planes: their root on the interface camera, the furnace's panel and one merge table per
// building with a board, registered by the location's linking; and the console's way into the
// boards.
PanelsLinker& BuildPlanes(eng::Scene& scene, const LocationConfig* config, PlanesRootProvider*& root) {
    eng::GameObject& planes = UiBuilder::CanvasRoot(scene, "Planes", PlanesSortingOrder);
    Identify(planes, MainUiExtensions::LocationUiHandlerKey);
    root = &planes.AddComponent<PlanesRootProvider>();
    root->canvas = planes.GetComponent<eng::Canvas>();
    auto& linker = planes.AddComponent<PanelsLinker>();
    if (config && config->BuildingConfig()) {
        for (const auto& building : config->BuildingConfig()->Buildings()) {
            if (config->BuildingConfig()->FurnaceConfigs().Find(building.BuildingId())) {
                auto& furnace =
                    planes.CreateChild("Furnace " + building.BuildingId()).AddComponent<FurnaceViewLinker>();
                furnace.key = building.BuildingId();
                furnace.configs.buildingId = building.BuildingId();
                furnace.configs.boardId = building.BoardId();
                furnace.configs.furnaceView = FurnacePanelTemplate::Address;
                linker.panelLinkers.emplace_back(&furnace);
                continue;
            }
            if (building.BoardId().empty()) continue;
            auto& table = planes.CreateChild("MergeTable " + building.BuildingId())
                              .AddComponent<MergeTablePanelLinker>();
            table.key = building.BuildingId();
            table.configs.buildingId = building.BuildingId();
            table.configs.tableView = MergeTablePanelTemplate::Address;
            linker.panelLinkers.emplace_back(&table);
        }
    }
    scene.CreateRoot("BoardsDebugger").AddComponent<LocationBoardsDebugger>();
    return linker;
}

// The settlement: its start-up from configuration, the links between the scene and the entity
// world, and the saving and loading of its progress.
location::LocationLightsProvider& BuildSettlement(eng::Scene& scene, LocationLinksProvider*& links,
                                                  LocationToEcsLinker*& linkerOut) {
    scene.CreateRoot("LocationStart").AddComponent<LocationContextStartHandler>();
    eng::GameObject& linking = scene.CreateRoot("LocationLinking");
    links = &linking.AddComponent<LocationLinksProvider>();
    auto& lights = linking.AddComponent<location::LocationLightsProvider>();
    auto& linker = linking.AddComponent<LocationToEcsLinker>();
    linker.locationLightsProvider = &lights;
    linker.linksProvider = links;
    linker.TEMP_autoLink = true;
    linkerOut = &linker;
    scene.CreateRoot("LocationProgress").AddComponent<LocationProgressInspectorHandler>();
    return lights;
}

// The scene's lights under the keys of the location's light configurations.
void BuildLights(eng::Scene& scene) {
    for (const char* key : {"sun", "fireplace-glow"}) {
        eng::GameObject& object = scene.CreateRoot(std::string("Light-") + key);
        object.AddComponent<eng::Light>();
        auto& identifier = object.AddComponent<LocationLightIdentifier>();
        identifier.key = key;
        identifier.Reset();
    }
}

// The walkable ground of the location (content/<location>/NavMesh.json) and the root of the agents
// that walk it. A missing or unusable ground is an error line; agents then stand where they are put.
eng::Transform& BuildNavigation(eng::assets::AssetDatabase& assets, eng::Scene& scene,
                                const char* locationId) {
    auto& surface = scene.CreateRoot("Navigation").AddComponent<eng::nav::NavMeshSurface>();
    if (auto source = assets.Load<eng::nav::NavMeshSource>(std::string(locationId) + "/NavMesh"))
        surface.Build(*source, eng::nav::NavMeshBuildSettings{});
    return scene.CreateRoot(AgentFactory::RootName).transform();
}

// The openers of the location's popups, one per input command.
void BuildPopupOpeners(eng::Scene& scene) {
    eng::GameObject& openers = scene.CreateRoot("PopupOpeners");
    openers.AddComponent<OpenBuildPopupHandler>();
    openers.AddComponent<OpenUpgradePopupHandler>();
    openers.AddComponent<ExpeditionPopupHandler>();
    openers.AddComponent<ResetGeneratorPopupHandler>();
    openers.AddComponent<NoEnergyPopupOpenHandler>();
    openers.AddComponent<ElementInfoPopupOpenHandler>();
    openers.AddComponent<SchedulerPopupHandler>();
    openers.AddComponent<SettingsPopupOpenHandler>();
    openers.AddComponent<OpenTaskPopupHandler>();
    openers.AddComponent<PopupsDebugger>();
    openers.AddComponent<TutorialPresentationDebugger>();
    scene.CreateRoot("TimeScaleDebugger").AddComponent<TimeScaleDebugger>();
}

// The developers' tools of the location: the check of its orders against the merge elements, the
// road's looks and, in debug builds, the loggers of the active tasks (switched on from the console).
void BuildDeveloperTools(eng::assets::AssetDatabase& assets, eng::Scene& scene, const char* locationId) {
    eng::GameObject& tools = scene.CreateRoot("DeveloperTools");
    auto& orders = tools.CreateChild("Orders").AddComponent<OrdersTestHandler>();
    orders.source = assets.Load<TaskScriptable>(std::string(locationId) + "/tasks/Orders");
    orders.mergeElementsList =
        ConfigLoader::Load<MergeElementsList>(assets, MergeElementInfoPopupController::MergeElementsAddress);
    auto& runner = tools.AddComponent<AllOrderTestsRunner>();
    runner.handlers = {&orders};
    // The settlement's picture has no road yet: the switch has nothing to paint.
    auto& road = tools.AddComponent<SimpleRoadMaterialConfigurer>();
    road.roadMaterial_m5 = std::make_shared<eng::Material>("road_m5");
    road.roadMaterial_z0 = std::make_shared<eng::Material>("road_z0");
    road.roadMaterial_p5 = std::make_shared<eng::Material>("road_p5");
#ifndef NDEBUG
    eng::GameObject& loggers = tools.CreateChild("TaskLoggers");
    loggers.SetActive(false);
    loggers.AddComponent<TestDailyTasks>();
    loggers.AddComponent<TestOrder>();
    runner.taskLoggers = &loggers;
#endif
}

// The locations in the order the player goes through them: each scene and its location's key.
struct LocationScene {
    const char* sceneName;
    const char* locationId;
};
constexpr LocationScene LocationScenes[] = {{"Location-1", "location-1"}, {"Location-2", "location-2"}};

// The location that follows, or none for the last.
std::string NextLocationOf(const char* locationId) {
    for (size_t i = 0; i + 1 < std::size(LocationScenes); ++i)
        if (std::string_view(LocationScenes[i].locationId) == locationId)
            return LocationScenes[i + 1].locationId;
    return {};
}

// The main screen: counters, clock, buttons, the quest panel and its pointer, which follows the
// location's camera states. A faulty layout leaves the screen out (its error line names the file).
void BuildMainScreen(eng::assets::AssetDatabase& assets, eng::Scene& scene, const LocationCameras& cameras) {
    eng::GameObject& root = UiBuilder::CanvasRoot(scene, "MainScreen", MainScreenSortingOrder);
    eng::GameObject* screen = assets.Instantiate(HudTemplates::MainScreen, &root);
    if (!screen || !cameras.switchController) return;
    if (auto* pointer = screen->GetComponentInChildren<FirstQuestFollowHelper>())
        pointer->cameraStateController = cameras.switchController->cameraStateController.Get();
}

} // namespace

void BuildLocationScene(Game& game, eng::Scene& scene, const char* locationId) {
    auto& assets = *game.Environment().assets;
    auto locationConfig = ConfigLoader::Load<LocationConfig>(
        assets, std::string(locationId) + StartupContent::LocationConfigSuffix);
    auto statusesContainer = ConfigLoader::Load<StatusesContainer>(assets, StartupContent::StatusesAddress);
    if (!locationConfig || !statusesContainer) {
        // The start-up check stops the game before this; a location built anyway stays empty (the
        // bootstrap then shows that it cannot be loaded) rather than running on missing data.
        eng::Log::Error("The location scene of '{0}' is not built: its configuration did not load",
                        locationId);
        return;
    }
    eng::GameObject& root = scene.CreateRoot("LocationContext");
    auto& context = root.AddComponent<eng::di::SceneContext>();
    if (TB* tb = game.Bootstrap(); tb && tb->context) context.SetParent(*tb->context);

    if (const LocationUiConfig* uiConfig = locationConfig->LocationUiConfig())
        PopupTemplates::RegisterBuildingIcons(*uiConfig);
    auto& config = root.AddComponent<LocationConfigInstaller>();
    config.locationConfig = std::move(locationConfig);
    context.AddInstaller(config);
    auto& statuses = root.AddComponent<StatusInstaller>();
    statuses._statusesContainer = std::move(statusesContainer);
    context.AddInstaller(statuses);
    context.AddInstaller(root.AddComponent<ECSInstaller>());
    LocationLinksProvider* links = nullptr;
    LocationToEcsLinker* linker = nullptr;
    location::LocationLightsProvider& lights = BuildSettlement(scene, links, linker);
    const LocationCameras cameras = LocationCameras::Build(scene, *links);
    auto& location = root.AddComponent<LocationInstaller>();
    location.locationLinksProvider = links;
    location.worldCamera = cameras.camera;
    location.cameraContextSwitchController = cameras.switchController;
    location.locationInterfaceContextHandler = cameras.interfaceHandler;
    location.expeditionConfig = ConfigLoader::Load<ExpeditionLocationConfig>(
        assets, std::string(locationId) + ExpeditionLocationConfig::AddressSuffix);
    context.AddInstaller(location);
    auto& board = root.AddComponent<BoardInstaller>();
    board.boardViewTemplate = TemplateReference(BoardTemplates::BoardView);
    board._generatorsList = ConfigLoader::Load<GeneratorsList>(assets, BoardTemplates::GeneratorsListAddress);
    context.AddInstaller(board);
    context.AddInstaller(root.AddComponent<TaskInstaller>());
    auto& colonists = root.AddComponent<ColonistsInstaller>();
    colonists.agentsRoot = &BuildNavigation(assets, scene, locationId);
    colonists.configsProvider = ConfigLoader::Load<ColonistConfigsProvider>(
        assets, std::string(locationId) + ColonistConfigsProvider::AddressSuffix);
    context.AddInstaller(colonists);
    auto& bear = root.AddComponent<BearInstaller>();
    bear._configsProvider = ConfigLoader::Load<BearConfigsProvider>(
        assets, std::string(locationId) + BearConfigsProvider::AddressSuffix);
    bear._waypointsProvider = ConfigLoader::Load<WaypointsProvider>(
        assets, std::string(locationId) + BearConfigsProvider::WaypointsAddressSuffix);
    context.AddInstaller(bear);
    context.AddInstaller(root.AddComponent<QuestsInstaller>());
    // The stars of the location from its collected quests; all of them lead to the next location.
    auto& stars = root.AddComponent<LocationStarsCalulatorInstaller>();
    auto& starsListener = scene.CreateRoot("LocationStars").AddComponent<StarsEcsApplyListener>();
    starsListener.nextLocation = NextLocationOf(locationId);
    starsListener.goNextLocationForce = !starsListener.nextLocation.empty();
    stars.locationStarsCalculateHandler = &starsListener;
    context.AddInstaller(stars);
    context.AddInstaller(root.AddComponent<LocationAnalyticsInstaller>());
    context.AddInstaller(root.AddComponent<LocationsNotificationInstaller>());

    // The location drawn under its buildings; the buildings where its layout places them, both
    // seen through the location's camera; the board panel opens over them.
    eng::GameObject& picture = UiBuilder::CanvasRoot(scene, "LocationPicture", LocationPicture::SortingOrder);
    LocationCameras::SeeThrough(picture, *cameras.camera);
    auto pictureLayout =
        ConfigLoader::Load<LocationPictureLayout>(assets, std::string(locationId) + "/LocationPicture");
    picture.AddComponent<LocationPicture>().layout = pictureLayout;
    eng::GameObject& buildings =
        LocationBuildings::Build(scene, pictureLayout.get(),
                                 config.locationConfig ? config.locationConfig->BuildingConfig() : nullptr);
    LocationCameras::SeeThrough(buildings, *cameras.camera);
    cameras.roofs->BakeRoofs();
    PlanesRootProvider* planesRoot = nullptr;
    linker->panelsLinker = &BuildPlanes(scene, config.locationConfig.get(), planesRoot);
    location.planesRootProvider = planesRoot;
    BuildPopupOpeners(scene);
    BuildDeveloperTools(assets, scene, locationId);
    LocationIndicators::Build(scene, assets, locationId);
    BuildMainScreen(assets, scene, cameras);
    // Sound, the flying camera and the feature switcher sit in the location scene: the mixers and
    // the camera they act on are the location's. The sound switches they follow live on the
    // project context (SoundConfigInstaller), so they outlast every location.
    BuildLocationSound(scene);
    BuildFlyingCamera(scene);
    BuildFeatureSwitcher(scene);
    BuildLights(scene);
    // The tutorial chain of the location (it binds the tutorials' limits in the location's
    // container when injected) and the console's way to start one of its tutorials.
    eng::GameObject& tutorials = scene.CreateRoot("Tutorials");
    tutorials.AddComponent<Location1TutorialsHandler>();
    tutorials.AddComponent<TutorialsDebugger>();
    tutorials.AddComponent<VN_T_4_ConsoleStarter>();
    tutorials.AddComponent<DailyTaskProcessingStarter>();
    // The first-generation tutorials' start handlers, beside the chain, with their console actions.
    tutorials.AddComponent<FirstGenTutorials>();
    // The scene's identified objects and lights, as the scene data lists them.
    links->Bake();
    lights.Bake();
}

void RegisterScenes(Game& game) {
    // Popups draw above every other interface of the location, and what tutorials drive above them.
    eng::SortingLayer::Define({"Default", PopupsSortingLayer, NoEnergyPopupController::SortingLayer});
    UiStyleVisualizer::UseResources(game.Environment().assets);
    MainUiExtensions::Switch().SetTarget(std::make_shared<MainUiCanvasGroupTarget>());
    BoardTemplates::Register(*game.Environment().assets);
    PrivacyPopupTemplate::Register(*game.Environment().assets);
    PanelTemplates::Register(*game.Environment().assets);
    OrdersTemplates::Register(*game.Environment().assets);
    ColonistViewTemplate::Register();
    BearViewTemplate::Register();
    PopupTemplates::Register(*game.Environment().assets);
    QuestPopupTemplates::Register(*game.Environment().assets);
    WorldIndicatorTemplates::Register(*game.Environment().assets);
    HudTemplates::Register(*game.Environment().assets);
    TutorialPresentationTemplates::Register(*game.Environment().assets);
    LateTutorialTemplates::Register(*game.Environment().assets);
    DailyTutorialTemplates::Register(*game.Environment().assets);
    ExpeditionTutorialTemplates::Register(*game.Environment().assets);
    BuildingTutorials::Register(*game.Environment().assets);
    VN_T_1_TutorialHandler::Register(*game.Environment().assets);
    VN_T_2_TutorialHandler::Register(*game.Environment().assets);
    VN_T_3_TutorialHandler::Register(*game.Environment().assets);
    BoardOpen_TutorialHandler::Register(*game.Environment().assets);
    VN_T_4_TutorialHandler::Register();
    FirstGenTutorials::Register(*game.Environment().assets);
    if (const auto icons = ConfigLoader::Load<RewardIconsProvider>(*game.Environment().assets,
                                                                   StartupContent::RewardIconsAddress))
        PopupTemplates::RegisterIcons(*icons);
    eng::SceneRegistry::Register(Game::BootstrapSceneName,
                                 [&game](eng::Scene& scene) { BuildBootstrapScene(game, scene); });
    for (const LocationScene& location : LocationScenes)
        eng::SceneRegistry::Register(
            location.sceneName,
            [&game, id = location.locationId](eng::Scene& scene) { BuildLocationScene(game, scene, id); });
}

void UnregisterScenes() {
    UiStyleVisualizer::UseResources(nullptr);
    MainUiExtensions::Switch().SetTarget(nullptr);
    eng::SceneRegistry::Unregister(Game::BootstrapSceneName);
    for (const LocationScene& location : LocationScenes)
        eng::SceneRegistry::Unregister(location.sceneName);
}

} // namespace game
