#include "engine/render/VirtualCamera.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace eng {
namespace {

std::vector<VirtualCamera*>& Registry() {
    static std::vector<VirtualCamera*> cameras;
    return cameras;
}

} // namespace

void VirtualCamera::Awake() { Registry().push_back(this); }

void VirtualCamera::OnDestroy() { std::erase(Registry(), this); }

std::vector<VirtualCamera*> VirtualCamera::All() {
    std::vector<VirtualCamera*> live;
    for (VirtualCamera* camera : Registry())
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
        // The target at ScreenY from the top: the view's centre sits that far above or below it.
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
    // Every live virtual camera keeps up with its target, so one that takes over starts there.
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
