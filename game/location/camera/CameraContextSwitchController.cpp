/*
 * Switches the cameras and the building's board together; if one of the two is not set, the other
 * still switches.
 */
#include "game/location/camera/CameraContextSwitchController.h"

namespace game {

void CameraContextSwitchController::FocusOnBuild(const std::string& key) {
    CameraStateController* state = cameraStateController.Get();
    MergeBoardCreateHandler* boards = mergeBoardCreateHandler.Get();
    // Acts as a toggle: while a building is framed, a call with any key returns to the world view.
    if (state && state->CurrentState().Value() == CameraState::Build) {
        FocusOnWorld();
        return;
    }
    if (state) state->FocusOnBuild(key);
    if (boards) boards->OpenBoard(key);
}

void CameraContextSwitchController::FocusOnWorld() {
    if (CameraStateController* state = cameraStateController.Get()) state->FocusOnWorld();
    if (MergeBoardCreateHandler* boards = mergeBoardCreateHandler.Get()) boards->Close();
}

} // namespace game
