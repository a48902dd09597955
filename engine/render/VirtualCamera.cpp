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
        if (!live || camera->Priority() > live->Priority()) live = camera;
    return live;
}

void CameraBrain::ManualUpdate() {
    // Every live virtual camera keeps up with its target, so one that takes over
    // starts there.
    for (VirtualCamera* virtualCamera : VirtualCamera::All())
        if (virtualCamera->Follow()) virtualCamera->transform().SetPosition(virtualCamera->ViewPosition());
    VirtualCamera* live = ActiveVirtualCamera();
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
