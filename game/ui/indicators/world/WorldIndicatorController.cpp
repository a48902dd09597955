/*
 * Projects world points onto the interface camera's screen and drives the per-frame pass of a
 * derived controller. The free functions do the projection and create marks; the class wraps them
 * with its own cameras and template address. FollowFeature starts and stops the subscription that
 * calls CustomLateUpdate. Place dereferences both cameras, so a pass has to establish the
 * visibility rule before it places marks.
 */
#include "game/ui/indicators/world/WorldIndicatorController.h"

#include "engine/di/Container.h"
#include "engine/render/Camera.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/ecs/entities/BuildingEntity.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/contracts/LocationCameraType.h"
#include "game/foundation/features/IAvailableFeaturesService.h"

namespace game {

namespace WorldIndicatorFrame {

ScreenMapping::ScreenMapping(const eng::Camera& worldCamera, const eng::Camera& uiCamera)
    : _viewport(worldCamera.WorldToViewport()), _width(static_cast<float>(uiCamera.PixelWidth())),
      _height(static_cast<float>(uiCamera.PixelHeight())) {}

eng::Vector3 ScreenMapping::Map(eng::Vector3 world) const {
    const eng::Vector3 point = MapWithDepth(world);
    return {point.x, point.y, 0};
}

eng::Vector3 ScreenMapping::MapWithDepth(eng::Vector3 world) const {
    // The viewport point on the interface camera's screen, as Camera::ViewportToScreenPoint takes it.
    const eng::Vector3 viewport = _viewport.Map(world);
    // Viewport coordinates are fractions of the screen: with an interface camera of 1920 by 1080
    // pixels, (0.5, 0.25) becomes (960, 270). The depth passes through unscaled.
    return {viewport.x * _width, viewport.y * _height, viewport.z};
}

eng::Vector3 ScreenPoint(const eng::Camera& worldCamera, const eng::Camera& uiCamera, eng::Vector3 world) {
    return ScreenMapping(worldCamera, uiCamera).Map(world);
}

void Place(eng::Transform& mark, const ScreenMapping& screen, eng::Vector3 world) {
    const eng::Vector3 at = screen.Map(world);
    // A mark whose point has not moved is not written to, so its transform stays untouched while
    // cameras and anchor rest.
    if (mark.Position() != at) mark.SetPosition(at);
}

void Place(eng::Transform& mark, const eng::Camera& worldCamera, const eng::Camera& uiCamera,
           eng::Vector3 world) {
    // Builds a mapping for this one mark; a pass over many marks saves work by sharing one
    // ScreenMapping.
    Place(mark, ScreenMapping(worldCamera, uiCamera), world);
}

eng::GameObject* CreateMark(eng::GameObject& parent, const std::string& address) {
    eng::GameObject* mark = eng::Instantiate(address, &parent);
    if (!mark) return nullptr;
    mark->transform().SetPosition(parent.transform().Position());
    return mark;
}

eng::Camera* LocationCamera(eng::di::Container& container, bool world) {
    const auto camera =
        container.TryResolveId<eng::Camera>(world ? LocationCameraType::World : LocationCameraType::UI);
    // The caller gets a plain pointer, with no share in the camera's lifetime.
    return camera.get();
}

eng::Transform* BuildingInfoRoot(BuildingEntity* building) {
    // Null has two causes: the building has no view component, or the component holds an empty
    // view.
    if (!building->Has<BuildingViewComponent>()) return nullptr;
    const auto& view = building->Get<BuildingViewComponent>().Value;
    return view ? view->InfoRoot() : nullptr;
}

} // namespace WorldIndicatorFrame

void WorldIndicatorController::SetCameras(eng::Camera* worldCamera, eng::Camera* uiCamera) {
    _worldCamera = worldCamera;
    _uiCamera = uiCamera;
}

void WorldIndicatorController::StartPasses() {
    _lateUpdate = eng::rx::EveryLateUpdate().Subscribe([this](const int64_t&) { CustomLateUpdate(); });
}

void WorldIndicatorController::StopPasses() { _lateUpdate.Dispose(); }

void WorldIndicatorController::SetCanvasVisible(bool visible) {
    if (canvas && canvas->Enabled() != visible) canvas->SetEnabled(visible);
}

bool WorldIndicatorController::InVisibilityRange() const {
    const eng::Camera* world = WorldCamera();
    // The interface camera counts as well: without it there is no screen to map to, so the rule
    // fails whatever the zoom.
    return world && UiCamera() &&
           WorldIndicatorFrame::InRange(visibilityCameraRange, world->OrthographicSize());
}

bool WorldIndicatorController::UpdateVisibility() {
    const bool visible = InVisibilityRange();
    SetCanvasVisible(visible);
    return visible;
}

void WorldIndicatorController::Place(eng::Transform& mark, eng::Vector3 world) const {
    WorldIndicatorFrame::Place(mark, *WorldCamera(), *UiCamera(), world);
}

eng::GameObject* WorldIndicatorController::CreateMark() {
    return WorldIndicatorFrame::CreateMark(gameObject(), progressView);
}

void WorldIndicatorController::FollowFeature(IAvailableFeature& features, FeatureType type) {
    _featureSubscription = features.IsAvailable(type)->Subscribe([this](const bool& on) {
        // Stopping first means that a repeated "on" restarts the pass instead of running it twice
        // a frame.
        StopPasses();
        if (!on) {
            SetCanvasVisible(false);
            return;
        }
        // The canvas is not switched on here; showing it is left to the pass and its visibility
        // rule.
        StartPasses();
    });
}

void WorldIndicatorController::DestroyObject(eng::GameObject& object) { eng::Destroy(&object); }

void WorldIndicatorController::OnDestroy() {
    // The feature subscription ends first, since a value arriving after StopPasses could start the
    // passes again.
    _featureSubscription.Dispose();
    StopPasses();
}

} // namespace game
