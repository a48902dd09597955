#pragma once
// Who hands out a camera: the UI camera of the GUI manager, a scene's own camera.
namespace eng {
class Camera;
}

namespace game {

class ICameraProvider {
public:
    virtual ~ICameraProvider() = default;
    [[nodiscard]] virtual eng::Camera* Camera() const = 0;
};

// Marks the provider of the UI camera, through which shown popups and screens are drawn.
class IUiCameraProvider : public ICameraProvider {};

} // namespace game
