#pragma once
// The debug console's flying camera: the bool option "FlyCamera" (category "Camera") takes the main
// camera away from the camera rig and flies it with the on-screen joysticks or the keyboard;
// switching it off gives the camera back to the rig where it was left. The option exists while the
// component is enabled and starts off; disabling the component always switches it off.
#include <memory>

#include "engine/core/Signal.h"
#include "engine/debug/OptionContainer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/services/debug/FlyingCamera.h"
#include "game/services/debug/Joystick.h"
#include "game/services/debug/MovementProvider.h"

namespace game {

class CameraFlyDebugController final : public eng::Component {
public:
    static constexpr const char* Category = "Camera";
    static constexpr const char* OptionName = "FlyCamera";

    // The option container shown in the debug console.
    class Controller {
    public:
        explicit Controller(CameraFlyDebugController& c);

        [[nodiscard]] bool FlyCamera() const { return _isActive; }
        // Stores the value and applies it.
        void SetFlyCamera(bool value);
        void Affect(bool on);
        [[nodiscard]] eng::debug::OptionContainer Options();

    private:
        friend class CameraFlyDebugController;

        CameraFlyDebugController* _c;
        bool _isActive = false;
        std::shared_ptr<MovementProvider> _movementProvider;
    };

    // Set by the scene.
    eng::ObjectRef<FlyingCamera> flyingCamera;
    eng::ObjectRef<eng::GameObject> controlCanvas; // the canvas object holding the on-screen controls
    eng::ObjectRef<Joystick> viewJoystick;
    eng::ObjectRef<Joystick> movementJoystick;
    // The game's main camera; when unset, the first active base camera that draws to the screen.
    eng::ObjectRef<eng::Camera> mainCamera;

    [[nodiscard]] eng::Camera* Camera() const;
    // The option container while the component is enabled, null otherwise.
    [[nodiscard]] Controller* instance() const { return _instance.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Controller> _instance;
    eng::Connection _registration;
};

} // namespace game
