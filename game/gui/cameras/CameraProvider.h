#pragma once
// A scene's camera handed out as an ICameraProvider.
#include "engine/render/Camera.h"
#include "engine/scene/ObjectRef.h"
#include "game/gui/cameras/ICameraProvider.h"

namespace game {

class CameraProvider final : public eng::Component, public ICameraProvider {
public:
    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<eng::Camera> _camera;

    [[nodiscard]] eng::Camera* Camera() const override { return _camera.Get(); }
};

// The UI camera set on the GUI manager's installer, as the container hands it out.
class UICamera final : public IUiCameraProvider {
public:
    explicit UICamera(eng::Camera* camera) : _camera(camera) {}
    [[nodiscard]] eng::Camera* Camera() const override { return _camera.Get(); }

private:
    eng::ObjectRef<eng::Camera> _camera;
};

} // namespace game
