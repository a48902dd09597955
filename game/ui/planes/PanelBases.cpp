/*
 * Puts the planes' canvas on the interface camera, turns close buttons into bus messages and
 * registers the panel linkers, skipping references that are empty.
 */
#include "game/ui/planes/PanelBases.h"

#include "engine/ui/Canvas.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/cameras/ICameraProvider.h"
#include "game/gui/ui/Button.h"

namespace game {

void PlanesRootProvider::Construct(std::shared_ptr<IUiCameraProvider> uiCameraProvider) {
    eng::Canvas* own = canvas.Get();
    if (!own || !uiCameraProvider || !uiCameraProvider->Camera()) return;
    // Not reached without a canvas and a camera, so the canvas then keeps the render mode it had.
    own->SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
    own->SetWorldCamera(uiCameraProvider->Camera());
}

namespace {
constexpr const char* CloseEvent = "open-building";
}

void BindCloseButtons(const std::vector<eng::ObjectRef<Button>>& buttons, const std::string& buildingId,
                      eng::rx::CompositeDisposable& group) {
    // The handler holds its own copy of the id, since clicks come after this call has returned;
    // group decides how long the subscriptions last.
    for (const auto& close : buttons)
        if (Button* button = close.Get())
            button->OnClick()
                .Subscribe([buildingId](Button*) {
                    // "open-building" again: InterfaceOpenHandler (ui/planes) toggles the panel shut.
                    if (UiInputBus::IsInitialized()) UiInputBus::Send<std::string>(CloseEvent, buildingId);
                })
                .AddTo(group);
}

void PanelsLinker::Link() {
    for (const auto& linker : panelLinkers)
        if (BasePanelLinker* panel = linker.Get()) panel->Register();
}

} // namespace game
