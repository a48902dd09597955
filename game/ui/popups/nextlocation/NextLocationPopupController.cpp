/*
 * A thin shell around NextLocationMove: it shows the current location's title and turns a click on
 * the load button into a checked move.
 */
#include "game/ui/popups/nextlocation/NextLocationPopupController.h"

#include "game/foundation/contracts/LocationConfig.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/common/PopupSteps.h"

namespace game {

void NextLocationPopupController::Construct(std::shared_ptr<const LocationConfig> locationConfig,
                                            std::shared_ptr<const LocationSceneSettings> sceneSettings,
                                            std::shared_ptr<ILocationSetHandler> locationSetHandler,
                                            std::shared_ptr<IAnalyticsService> analyticsService) {
    // The values are matched by position, so this order must follow the field order of
    // NextLocationMove.
    _move = {std::move(locationConfig), std::move(sceneSettings), std::move(locationSetHandler),
             std::move(analyticsService)};
}

// The key is read at the click, so it must be set by then. The check precedes the hide, which
// keeps the offer open on an unknown key, and the hide is started before the move sets off the
// scene change.
void NextLocationPopupController::Load() {
    if (!_move.CanMove(NextLocationKey)) return;
    eng::async::Forget(Hide(false));
    _move.Move(NextLocationKey);
}

void NextLocationPopupController::OnShowing(bool) {
    PopupSteps::SetText(titleLabel,
                        _move.locationConfig ? _move.locationConfig->LocationTitle() : std::string());
}

// The click is bound only once the popup is fully shown, so a press during the opening does
// nothing.
void NextLocationPopupController::OnShown(bool) {
    if (load) load->OnClick().Subscribe([this](Button*) { Load(); }).AddTo(_disposable);
}

} // namespace game
