#include "game/scenes/Scenes.h"

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/di/Context.h"
#include "engine/json/Serializer.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/board/model/MergeElementsList.h"
#include "game/board/wiring/BoardInstaller.h"
#include "game/board/wiring/BoardTemplates.h"
#include "game/colonists/ColonistsInstaller.h"
#include "game/colonists/bear/BearCreation.h"
#include "game/colonists/bear/BearInstaller.h"
#include "game/colonists/creation/ColonistSettings.h"
#include "game/colonists/creation/ColonistsCreation.h"
#include "game/colonists/navigation/AgentFactory.h"
#include "game/colonists/navigation/WaypointsProvider.h"
#include "game/ecs/save/LocationProgressInspectorHandler.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/LocationUiConfig.h"
#include "game/foundation/contracts/StatusesContainer.h"
#include "game/location/analytics/LocationAnalyticsInstaller.h"
#include "game/location/camera/RoofHandler.h"
#include "game/location/expeditions/ExpeditionConfigs.h"
#include "game/location/linking/LocationLightIdentifier.h"
#include "game/location/linking/LocationLightsProvider.h"
#include "game/location/linking/LocationLinksProvider.h"
#include "game/location/linking/LocationToEcsLinker.h"
#include "game/location/quests/QuestsInstaller.h"
#include "game/location/stars/StarsEcsApplyListener.h"
#include "game/location/startup/LocationContextStartHandler.h"
#include "game/location/startup/MaxBufferCountByColonistsCountInstaller.h"
#include "game/meta/installers/TaskInstaller.h"
#include "game/scenes/Game.h"
#include "game/scenes/LocationBuildings.h"
#include "game/scenes/LocationCameras.h"
#include "game/scenes/LocationIndicators.h"
#include "game/scenes/LocationInterface.h"
#include "game/scenes/LocationLights.h"
#include "game/scenes/LocationPicture.h"
#include "game/scenes/LocationTools.h"
#include "game/scenes/StartupContent.h"
#include "game/scenes/UiBuilder.h"
#include "game/scenes/installers/ECSInstaller.h"
#include "game/scenes/installers/LocationConfigInstaller.h"
#include "game/scenes/installers/LocationInstaller.h"
#include "game/tutorials/VN_T_4/VN_T_4_ConsoleStarter.h"
#include "game/tutorials/core/chain/Location1TutorialsHandler.h"
#include "game/tutorials/core/chain/TutorialsDebugger.h"
#include "game/tutorials/daily/processing/t_daily_task_processing_StartTutorialHandler.h"
#include "game/tutorials/firstgen/FirstGenTutorials.h"
#include "game/ui/indicators/notifications/LocationsNotificationInstaller.h"
#include "game/ui/planes/PanelBases.h"
#include "game/ui/popups/PopupTemplates.h"

namespace game {
namespace {

// The settlement: its start-up from configuration, the links between the scene and the entity
// world, and the saving and loading of its progress.
location::LocationLightsProvider& BuildSettlement(eng::Scene& scene, LocationLinksProvider*& links,
                                                  LocationToEcsLinker*& linkerOut) {
    eng::GameObject& start = scene.CreateRoot("LocationStart");
    start.AddComponent<LocationContextStartHandler>();
    // Its buffer key is left empty: no buffer of these locations is sized by the colonists that
    // have a bed, so it changes nothing until a location's buffer list holds one and names it here.
    start.AddComponent<MaxBufferCountByColonistsCountInstaller>();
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

// Each light of the location as a root object of the scene, with the identifier the linking step
// finds it by.
void BuildLights(eng::Scene& scene, const LocationLights* lights) {
    if (!lights) return;
    for (const LocationLightPlace& place : lights->lights) {
        eng::GameObject& object = scene.CreateRoot("Light-" + place.key);
        // The settlement's picture lies in the world's x-y plane, one unit a point of the game screen.
        object.transform().SetPosition({place.x, place.y, 0});
        auto& light = object.AddComponent<eng::Light>();
        light.SetType(place.type);
        light.SetRange(place.range);
        auto& identifier = object.AddComponent<LocationLightIdentifier>();
        identifier.key = place.key;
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
    auto& pictureView = picture.AddComponent<LocationPicture>();
    pictureView.layout = pictureLayout;
    pictureView.roofs = cameras.roofs;
    eng::GameObject& buildings = LocationBuildings::Build(
        scene, pictureLayout.get(), config.locationConfig ? config.locationConfig->BuildingConfig() : nullptr,
        cameras.framing);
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
    BuildLocationSound(scene, game.Mixers(), assets);
    BuildFlyingCamera(scene, cameras);
    BuildFeatureSwitcher(scene);
    BuildBufferLabels(scene, config.locationConfig.get());
    BuildLights(
        scene, ConfigLoader::Load<LocationLights>(assets, std::string(locationId) + "/LocationLights").get());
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

} // namespace game
