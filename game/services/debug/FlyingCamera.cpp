/*
 * Moves a camera by integrating input: each update adds acceleration to the velocity, turns the
 * camera, damps the velocity and then shifts the position by what is left. Initialize supplies the
 * camera and the input, and without a camera an update does nothing. Construct has to supply the
 * time source before the first update that has a camera.
 */
#include "game/services/debug/FlyingCamera.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"

namespace game {

void FlyingCamera::Construct(std::shared_ptr<IDeltaTimeProvider> deltaTimeProvider) {
    _deltaTimeProvider = std::move(deltaTimeProvider);
}

void FlyingCamera::Initialize(eng::Camera* camera, std::shared_ptr<ICameraMovementDataProvider> provider) {
    _camera = camera;
    _cameraMovementDataProvider = std::move(provider);
}

void FlyingCamera::OnEnable() {
    if (rigBrain) rigBrain->SetEnabled(false);
}

void FlyingCamera::OnDisable() {
    if (rigBrain) rigBrain->SetEnabled(true);
}

void FlyingCamera::Update() {
    if (!_camera) return;
    const float deltaTime = _deltaTimeProvider->DeltaTime();
    UpdateInput(deltaTime);
    // The factor is clamped so that a long frame cannot push the velocity past zero. With a
    // damping of 5, a frame of 0.02 s removes a tenth of the velocity, and one of 0.2 s or more
    // stops the camera.
    velocity = eng::Vector3::Lerp(velocity, eng::Vector3::Zero(),
                                  std::clamp(dampingCoefficient * deltaTime, 0.0f, 1.0f));
    eng::Transform& transform = _camera->transform();
    transform.SetPosition(transform.Position() + velocity * deltaTime);
}

void FlyingCamera::UpdateInput(float deltaTime) {
    // Read before the rotation below, so a frame's acceleration follows the heading the camera had
    // before this frame's turn.
    velocity += GetAccelerationVector() * deltaTime;
    const eng::Vector2 view =
        _cameraMovementDataProvider ? _cameraMovementDataProvider->ViewDirectionFactors() : eng::Vector2{};
    eng::Transform& transform = _camera->transform();
    // Yaw in world space, pitch in the camera's own space; per frame, not per second.
    transform.SetRotation(eng::Quaternion::AngleAxis(lookSensitivity * view.x, eng::Vector3::Up()) *
                          transform.Rotation() *
                          eng::Quaternion::AngleAxis(lookSensitivity * view.y, eng::Vector3::Right()));
}

eng::Vector3 FlyingCamera::GetAccelerationVector() const {
    const eng::Vector2 move =
        _cameraMovementDataProvider ? _cameraMovementDataProvider->MovementFactors() : eng::Vector2{};
    eng::Vector3 direction{move.x, 0, move.y};
    if (keyboard) {
        const struct {
            KeyCode key;
            eng::Vector3 direction;
        } keys[] = {{KeyCode::W, {0, 0, 1}},     {KeyCode::S, {0, 0, -1}},
                    {KeyCode::D, {1, 0, 0}},     {KeyCode::A, {-1, 0, 0}},
                    {KeyCode::Space, {0, 1, 0}}, {KeyCode::LeftControl, {0, -1, 0}}};
        for (const auto& [key, unit] : keys)
            if (keyboard->GetKey(key)) direction += unit;
    }
    // Joystick and keys are summed first, so W and D together accelerate no harder than W alone,
    // and opposite keys cancel out.
    direction = direction.Normalized();
    if (!_camera) return direction * acceleration;
    const eng::Transform& transform = _camera->transform();
    return transform.Rotation().Rotate(direction.Scale(transform.LossyScale())) * acceleration;
}

} // namespace game
