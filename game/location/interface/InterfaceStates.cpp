/*
 * Moves the camera and the HUD panel when an interface context is entered or left; a null
 * controller is skipped, and where there is nothing to wait for the task returned is already
 * completed.
 */
#include "game/location/interface/InterfaceStates.h"

namespace game {

eng::async::Task<> DragMapInterfaceState::OnEnter() {
    if (_cameraContextSwitchController) _cameraContextSwitchController->FocusOnWorld();
    return eng::async::Task<>::Completed();
}

eng::async::Task<> BuildingInterfaceContext::OnEnter() {
    if (_cameraContextSwitchController) _cameraContextSwitchController->FocusOnBuild(ContextKey);
    if (!_planesController) return eng::async::Task<>::Completed();
    return _planesController->Show(_panelKey, false);
}

eng::async::Task<> BuildingInterfaceContext::OnExit() {
    if (!_planesController) return eng::async::Task<>::Completed();
    return _planesController->Close(false);
}

} // namespace game
