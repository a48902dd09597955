#pragma once
// A scene camera that joins the single-camera stack while it lives and draws the interface (the UI
// camera as an overlay) on top of its picture. Both services come from the project-wide container
// when the scene did not inject them.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectRef.h"
#include "game/gui/cameras/ISingleCameraService.h"

namespace game {

class CameraStackInstaller final : public eng::Component, public ICameraProvider {
public:
    using InjectMethod = eng::di::Deps<IUiCameraProvider, ISingleCameraService>;
    void Construct(std::shared_ptr<IUiCameraProvider> uiCameraProvider,
                   std::shared_ptr<ISingleCameraService> singleCameraService);

    [[nodiscard]] eng::Camera* Camera() const override { return _camera.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The service keeps a shared handle to this component that owns nothing.
    std::shared_ptr<ICameraProvider> _self;
    eng::ObjectRef<eng::Camera> _camera;
    std::shared_ptr<IUiCameraProvider> _uiCameraProvider;
    std::shared_ptr<ISingleCameraService> _singleCameraService;
};

} // namespace game
