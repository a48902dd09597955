#pragma once
// The location's cameras: the real camera that draws the settlement (the interface camera stacked
// on it), the camera rig's world and building virtual cameras with their zoom by screen shape,
// the camera states and their switch, the drag of the world camera, the roofs, the board handler
// and the interface context stack with its receiver of the building commands.
//
// The settlement is drawn in world space through the real camera: its canvases keep the layout's
// rectangle of the game screen (1080 x 1920), one world unit a layout pixel, so the world camera
// centred on it at the game screen's half height would show it as the layout places it; the world
// camera rests a little higher, to keep the top row of buildings clear of the HUD.
namespace eng {
class Camera;
class CameraBrain;
class GameObject;
class Scene;
} // namespace eng

namespace game {

class CameraContextSwitchController;
class LocationInterfaceContextHandler;
class LocationLinksProvider;
class MergeBoardCreateHandler;
class RoofVisibleController;

class BuildingCameraFraming;

struct LocationCameras {
    static constexpr const char* WorldCameraKey = "location-world-camera";
    static constexpr const char* BuildingCameraKey = "location-building-camera";
    static constexpr const char* CommonCameraKey = "location-common-vcamera";
    // The object of the world camera's drag input (GameObjectIdentifier::Get).
    static constexpr const char* CameraDragControllerKey = "camera-drag-controller";

    eng::Camera* camera = nullptr;
    eng::CameraBrain* brain = nullptr; // the rig that moves camera
    CameraContextSwitchController* switchController = nullptr;
    LocationInterfaceContextHandler* interfaceHandler = nullptr;
    MergeBoardCreateHandler* boards = nullptr;
    RoofVisibleController* roofs = nullptr;
    BuildingCameraFraming* framing = nullptr;

    static LocationCameras Build(eng::Scene& scene, LocationLinksProvider& links);
    // Puts a canvas root of the settlement in world space, seen through the camera.
    static void SeeThrough(eng::GameObject& canvasRoot, eng::Camera& camera);
};

} // namespace game
