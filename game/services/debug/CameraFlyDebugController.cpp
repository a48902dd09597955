/*
 * Links a debug console option to the flying camera. Enabling the component builds a controller
 * and registers its option; a change of the option runs through SetFlyCamera to Affect, which
 * switches the control canvas and the camera component together.
 */
#include "game/services/debug/CameraFlyDebugController.h"

#include "engine/debug/DebugConsole.h"

namespace game {

CameraFlyDebugController::Controller::Controller(CameraFlyDebugController& c)
    : _c(&c), _movementProvider(std::make_shared<MovementProvider>(c.viewJoystick, c.movementJoystick)) {
    Affect(false);
}

void CameraFlyDebugController::Controller::SetFlyCamera(bool value) {
    _isActive = value;
    Affect(value);
}

void CameraFlyDebugController::Controller::Affect(bool on) {
    if (eng::GameObject* canvas = _c->controlCanvas.Get()) canvas->SetActive(on);
    FlyingCamera* camera = _c->flyingCamera.Get();
    if (!camera) return;
    // The camera and its input are handed over before the component is enabled, and the camera is
    // looked up anew at each switch-on.
    if (on) camera->Initialize(_c->Camera(), _movementProvider);
    camera->SetEnabled(on);
}

eng::debug::OptionContainer CameraFlyDebugController::Controller::Options() {
    eng::debug::OptionContainer options(Category);
    options.AddBool(
        OptionName, [this] { return FlyCamera(); }, [this](bool value) { SetFlyCamera(value); });
    return options;
}

eng::Camera* CameraFlyDebugController::Camera() const {
    if (mainCamera) return mainCamera.Get();
    for (eng::Camera* camera : eng::Camera::AllCameras())
        if (camera->RenderType() == eng::CameraRenderType::Base && !camera->TargetTexture()) return camera;
    return nullptr;
}

void CameraFlyDebugController::OnEnable() {
    _instance = std::make_unique<Controller>(*this);
    _registration = eng::debug::DebugConsole::Add(_instance->Options());
}

void CameraFlyDebugController::OnDisable() {
    if (!_instance) return;
    _instance->_isActive = false;
    _instance->Affect(false);
    // The option's callbacks hold a bare pointer to the controller, so the registration is dropped
    // before the controller is destroyed.
    _registration.Disconnect();
    _instance.reset();
}

} // namespace game
