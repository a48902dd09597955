#pragma once
// Flies a camera freely: input accelerates it in its own frame of reference, damping slows it
// down, and the look input turns it (yaw about the world's up axis, pitch about its own right
// axis) by a fixed angle per frame. While the component is enabled the camera rig's brain is
// switched off, so that the rig no longer moves the camera; disabling it switches the brain back on.
//
// Keys, when a keyboard is given: W forward, S back, D right, A left, Space up, Left Control down.
#include <memory>

#include "engine/core/Math.h"
#include "engine/di/Deps.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/IDeltaTimeProvider.h"
#include "game/services/debug/ICameraMovementDataProvider.h"
#include "game/services/debug/IKeyboardState.h"

namespace game {

class FlyingCamera final : public eng::Component {
public:
    float acceleration = 50;      // world units per second squared at full input
    float lookSensitivity = 1;    // degrees per frame at full look input
    float dampingCoefficient = 5; // per-second pull of the velocity toward zero
    eng::Vector3 velocity;        // world space

    // Set by the scene: the keys that steer the camera, and the brain component of the camera
    // rig on the flown camera, if the rig has one.
    std::shared_ptr<IKeyboardState> keyboard;
    eng::ObjectRef<eng::Component> rigBrain;

    // The frame time it moves by (scaled: the camera stops while the game is paused).
    using InjectMethod = eng::di::Deps<IDeltaTimeProvider>;
    void Construct(std::shared_ptr<IDeltaTimeProvider> deltaTimeProvider);

    void Initialize(eng::Camera* camera, std::shared_ptr<ICameraMovementDataProvider> provider);

    [[nodiscard]] eng::Camera* FlownCamera() const { return _camera.Get(); }
    // The sum of the input directions, normalised, in world space, times acceleration.
    [[nodiscard]] eng::Vector3 GetAccelerationVector() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void UpdateInput(float deltaTime);

    eng::ObjectRef<eng::Camera> _camera;
    std::shared_ptr<ICameraMovementDataProvider> _cameraMovementDataProvider;
    std::shared_ptr<IDeltaTimeProvider> _deltaTimeProvider;
};

} // namespace game
