/*
 * Hands the injected provider's camera to the referenced canvas during injection; a missing canvas
 * or provider leaves everything as it was.
 */
#include "game/location/startup/LocationUiCameraInstallerToUI.h"

#include "engine/ui/Canvas.h"
#include "game/gui/cameras/ICameraProvider.h"

namespace game {

void LocationUiCameraInstallerToUI::Construct(std::shared_ptr<IUiCameraProvider> uiCameraProvider) {
    if (eng::Canvas* canvas = c.Get(); canvas && uiCameraProvider)
        canvas->SetWorldCamera(uiCameraProvider->Camera());
}

} // namespace game
