#include "game/ui/planes/PanelBases.h"

#include "engine/ui/Canvas.h"
#include "game/gui/cameras/ICameraProvider.h"

namespace game {

void PlanesRootProvider::Construct(std::shared_ptr<IUiCameraProvider> uiCameraProvider) {
    eng::Canvas* own = canvas.Get();
    if (!own || !uiCameraProvider || !uiCameraProvider->Camera()) return;
    own->SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
    own->SetWorldCamera(uiCameraProvider->Camera());
}

void PanelsLinker::Link() {
    for (const auto& linker : panelLinkers)
        if (BasePanelLinker* panel = linker.Get()) panel->Register();
}

} // namespace game
