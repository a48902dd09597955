#include "engine/render/VirtualCamera.h"

#include <algorithm>

#include "engine/core/App.h"
#include "engine/core/AppStates.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace eng {
namespace {

struct LiveCameras {
    std::vector<VirtualCamera*> cameras;
};

// Of the camera chosen so far (or none) and another, the one that takes the view: the higher
// priority, the earlier on a tie.
VirtualCamera* Preferred(VirtualCamera* current, VirtualCamera* other) {
    return !current || other->Priority() > current->Priority() ? other : current;
}

// The cameras of the App that runs the camera's scene.
std::vector<VirtualCamera*>& RegistryOf(const VirtualCamera& camera) {
    return StatesOf(camera.gameObject().GetScene().Manager().GetApp()).Get<LiveCameras>().cameras;
}

} // namespace

void VirtualCamera::Awake() { RegistryOf(*this).push_back(this); }

void VirtualCamera::OnDestroy() { std::erase(RegistryOf(*this), this); }

std::vector<VirtualCamera*> VirtualCamera::All() {
    std::vector<VirtualCamera*> live;
    for (VirtualCamera* camera : AppState<LiveCameras>().cameras)
        if (camera->IsActiveAndEnabled()) live.push_back(camera);
    return live;
}

Quaternion VirtualCamera::ViewRotation() const { return transform().Rotation(); }

Vector3 VirtualCamera::ViewPosition() const {
    const GameObject* target = _follow.Get();
    if (!target) return transform().Position();
    const Quaternion rotation = ViewRotation();
    Vector3 position = target->transform().Position() - rotation.Rotate(Vector3::Forward()) * _followDistance;
    if (_hasFraming && _orthographic) {
        // The target at ScreenY from the top: the view's centre sits that far above
        // or below it.
        const float offset = (_screenY - 0.5f) * 2 * _orthographicSize;
        position = position + rotation.Rotate(Vector3::Up()) * offset;
    }
    return position;
}

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    VirtualCamera* live = nullptr;
    for (VirtualCamera* camera : VirtualCamera::All())
        live = Preferred(live, camera);
    return live;
}

void CameraBrain::ManualUpdate() {
    // Every live virtual camera keeps up with its target, so one that takes over
    // starts there. One walk over the registry a frame, with no list made: following moves no
    // camera in or out of it.
    VirtualCamera* live = nullptr;
    for (VirtualCamera* virtualCamera : AppState<LiveCameras>().cameras) {
        if (!virtualCamera->IsActiveAndEnabled()) continue;
        if (virtualCamera->Follow()) virtualCamera->transform().SetPosition(virtualCamera->ViewPosition());
        live = Preferred(live, virtualCamera);
    }
    auto* camera = GetComponent<Camera>();
    if (!live || !camera) return;
    transform().SetPosition(live->transform().Position());
    transform().SetRotation(live->ViewRotation());
    camera->SetOrthographic(live->Orthographic());
    if (live->Orthographic())
        camera->SetOrthographicSize(live->OrthographicSize());
    else
        camera->SetFieldOfView(live->FieldOfView());
}

} // namespace eng
