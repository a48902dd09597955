#include "game/scenes/LocationCameras.h"

#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/gui/cameras/CameraStackInstaller.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/location/camera/BuildingCameraFraming.h"
#include "game/location/camera/CameraContextSwitchController.h"
#include "game/location/camera/CameraOrtographicSizeInstallerByAspect.h"
#include "game/location/camera/CameraStateController.h"
#include "game/location/camera/RoofHandler.h"
#include "game/location/camera/VirtualCameraUpdateHandler.h"
#include "game/location/camera/WorldCameraDrag.h"
#include "game/location/interface/LocationInterfaceContextHandler.h"
#include "game/location/linking/LocationLinksProvider.h"
#include "game/ui/planes/InterfaceOpenHandler.h"

namespace game {
namespace {

constexpr float Width = eng::Screen::DefaultWidth;
constexpr float Height = eng::Screen::DefaultHeight;
constexpr float CameraDistance = 100;
const eng::Color SkyColour{0.62f, 0.72f, 0.82f, 1};

// The world view shows the whole settlement on a 9:16 screen, more of it on taller ones.
const std::vector<AspectSettings> WorldZoom{
    {0.46f, "tall phones", 1170, 0.5f}, {0.5625f, "16:9", 960, 0.5f}, {0.75f, "tablets", 720, 0.5f}};
// The building view frames the building in the top third, over its board.
const std::vector<AspectSettings> BuildingZoom{
    {0.46f, "tall phones", 500, 0.2f}, {0.5625f, "16:9", 420, 0.17f}, {0.75f, "tablets", 320, 0.15f}};
// Roofs show on the world view only.
constexpr float RoofSize = 600;
// Where the world camera's centre may be: sideways either way of the middle of the settlement, and
// from a little above its middle upwards. There the whole settlement shows on phones with the top
// row of buildings (their names and the plates over them) below the HUD's top bar and quest card,
// the bottom row above the bottom buttons; a lower camera would push the top row under the quest
// card. Further up, the top row comes out from under the HUD where the screen shows less of the
// settlement (tablets).
constexpr float DragRangeX = 120;
constexpr float LowestLift = 100;
constexpr float DragRangeUp = 200;
constexpr float HudTopShare = 400.0f / Height;
constexpr float HudBottomShare = 0.04f;
constexpr float HudSideShare = 0.02f;

eng::VirtualCamera& VirtualCamera(eng::GameObject& parent, const char* name, const char* key,
                                  const std::vector<AspectSettings>& zoom) {
    eng::GameObject& object = parent.CreateChild(name);
    object.transform().SetPosition({Width / 2, Height / 2, -CameraDistance});
    auto& identifier = object.AddComponent<InstanceKeyProvider>();
    identifier.key = key;
    auto& camera = object.AddComponent<eng::VirtualCamera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(Height / 2);
    camera.SetFollowDistance(CameraDistance);
    auto& fit = object.AddComponent<CameraOrtographicSizeInstallerByAspect>();
    fit.camera = &camera;
    fit.configs = zoom;
    return camera;
}

} // namespace

void LocationCameras::SeeThrough(eng::GameObject& canvasRoot, eng::Camera& camera) {
    auto* canvas = canvasRoot.GetComponent<eng::Canvas>();
    auto* rect = canvasRoot.GetComponent<eng::RectTransform>();
    if (!canvas || !rect) return;
    canvas->SetRenderMode(eng::RenderMode::WorldSpace);
    canvas->SetWorldCamera(&camera);
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({Width, Height});
    canvasRoot.transform().SetPosition({0, 0, 0});
}

LocationCameras LocationCameras::Build(eng::Scene& scene, LocationLinksProvider& links) {
    LocationCameras cameras;
    eng::GameObject& root = scene.CreateRoot("LocationCameras");

    eng::GameObject& cameraObject = root.CreateChild("Camera");
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(Height / 2);
    camera.SetFarClipPlane(CameraDistance * 4);
    camera.SetCullingMask(eng::LayerMask::Everything & ~(1 << eng::LayerMask::UI));
    camera.SetBackgroundColor(SkyColour);
    // The settlement takes the scene's lights: its day and its night.
    camera.SetLit(true);
    cameraObject.transform().SetPosition({Width / 2, Height / 2, -CameraDistance});
    auto& brain = cameraObject.AddComponent<eng::CameraBrain>();
    cameraObject.AddComponent<VirtualCameraUpdateHandler>().brain = &brain;
    cameraObject.AddComponent<CameraStackInstaller>();
    cameras.camera = &camera;
    cameras.brain = &brain;

    eng::VirtualCamera& world = VirtualCamera(root, "WorldCamera", WorldCameraKey, WorldZoom);
    world.transform().SetPosition({Width / 2, Height / 2 + LowestLift, -CameraDistance});
    // The camera that flights to a building move.
    world.gameObject().AddComponent<InstanceKeyProvider>().key = CommonCameraKey;
    eng::VirtualCamera& building = VirtualCamera(root, "BuildingCamera", BuildingCameraKey, BuildingZoom);
    building.SetHasFraming(true);

    eng::GameObject& states = root.CreateChild("CameraStates");
    auto& drag = states.AddComponent<WorldCameraDragController>();
    drag.camera = &world;
    drag.bounds = {Width / 2 - DragRangeX, Height / 2 + LowestLift, 2 * DragRangeX, DragRangeUp};
    // The touches that drag the world camera sit on their own object, which a tutorial switches off
    // while the camera must stay where it flew.
    eng::GameObject& dragInput = states.CreateChild("CameraDragController");
    auto& dragKey = dragInput.AddComponent<InstanceKeyProvider>();
    dragKey.key = CameraDragControllerKey;
    dragKey.staticIdentify = true;
    auto& touches = dragInput.AddComponent<CameraInputTouches>();
    touches.controller = &drag;
    auto& state = states.AddComponent<CameraStateController>();
    state.provider = &links;
    state.cameraInputTouches = &touches;
    state.cameraController = &drag;
    state.locationCamera = WorldCameraKey;
    state.buildingCamera = BuildingCameraKey;
    auto& boards = states.AddComponent<MergeBoardCreateHandler>();
    auto& switchController = states.AddComponent<CameraContextSwitchController>();
    switchController.cameraStateController = &state;
    switchController.mergeBoardCreateHandler = &boards;
    auto& roofs = states.AddComponent<RoofVisibleController>();
    roofs.camera = &camera;
    roofs.cameraSizeToEnable = RoofSize;
    cameras.switchController = &switchController;
    cameras.boards = &boards;
    cameras.roofs = &roofs;
    // A building just built or raised is brought out from under the HUD: the counters, clock and
    // quest card over the top (to 400 of the screen's 1920 points).
    auto& framing = states.AddComponent<BuildingCameraFraming>();
    framing.camera = &world;
    framing.state = &state;
    framing.drag = &drag;
    framing.topShare = HudTopShare;
    framing.bottomShare = HudBottomShare;
    framing.sideShare = HudSideShare;
    cameras.framing = &framing;

    eng::GameObject& interface = scene.CreateRoot("LocationInterface");
    cameras.interfaceHandler = &interface.AddComponent<LocationInterfaceContextHandler>();
    interface.AddComponent<InterfaceOpenHandler>().linksProvider = &links;
    return cameras;
}

} // namespace game
