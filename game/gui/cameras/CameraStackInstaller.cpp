#include "game/gui/cameras/CameraStackInstaller.h"

#include <algorithm>
#include <vector>

#include "engine/di/Context.h"
#include "engine/scene/GameObject.h"

namespace game {

void CameraStackInstaller::Construct(std::shared_ptr<IUiCameraProvider> uiCameraProvider,
                                     std::shared_ptr<ISingleCameraService> singleCameraService) {
    _uiCameraProvider = std::move(uiCameraProvider);
    _singleCameraService = std::move(singleCameraService);
}

// At Start rather than at creation: the scene's context injects its components between the two.
void CameraStackInstaller::Start() {
    _camera = gameObject().GetComponent<eng::Camera>();
    eng::di::ProjectContext* project = eng::di::ProjectContext::Current();
    eng::di::Container* container = project ? project->GetContainer() : nullptr;
    // A missing binding fails here, naming the type.
    if (!_uiCameraProvider && container) _uiCameraProvider = container->Resolve<IUiCameraProvider>();
    if (!_singleCameraService && container) _singleCameraService = container->Resolve<ISingleCameraService>();
    if (!_uiCameraProvider || !_singleCameraService) return;
    _self = std::shared_ptr<ICameraProvider>(std::shared_ptr<void>(), this);
    _singleCameraService->PutCamera(_self);
    eng::Camera* ui = _uiCameraProvider->Camera();
    if (!_camera || !ui) return;
    // Drawn on top of this camera's picture, no longer on its own.
    ui->SetRenderType(eng::CameraRenderType::Overlay);
    _camera->AddToStack(*ui);
}

void CameraStackInstaller::OnDestroy() {
    if (_singleCameraService && _self) _singleCameraService->RemoveCamera(_self.get());
    _self.reset();
    eng::Camera* ui = _uiCameraProvider ? _uiCameraProvider->Camera() : nullptr;
    if (!ui || !_camera) return;
    _camera->RemoveFromStack(*ui);
    // With no scene camera left to carry it, the interface draws on its own again.
    for (eng::Camera* camera : eng::Camera::AllCameras()) {
        if (camera == _camera.Get()) continue;
        const std::vector<eng::Camera*> stack = camera->Stack();
        if (std::find(stack.begin(), stack.end(), ui) != stack.end()) return;
    }
    ui->SetRenderType(eng::CameraRenderType::Base);
}

} // namespace game
