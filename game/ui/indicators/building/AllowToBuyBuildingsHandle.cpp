/*
 * Keeps one building's buy permission current through a repeating timer that starts when the table
 * is injected and ends with the component.
 */
#include "game/ui/indicators/building/AllowToBuyBuildingsHandle.h"

#include "engine/rx/Sources.h"

namespace game {

void CanBuyBuildHandler::Construct(std::shared_ptr<IAllowToBuyBuildingsHandle> allowToBuyBuildingsHandle) {
    _allowToBuyBuildingsHandle = std::move(allowToBuyBuildingsHandle);
    // Stopped before the null check, so a second Construct never leaves two timers and a null
    // table leaves none.
    _timer.Dispose();
    if (!_allowToBuyBuildingsHandle) return;
    _allowToBuyBuildingsHandle->SetAvailability(buildingId, false);
    _timer = eng::rx::Interval(CheckPeriodSeconds).Subscribe([this](int64_t) {
        if (_allowToBuyBuildingsHandle)
            _allowToBuyBuildingsHandle->SetAvailability(buildingId, CheckAvailable());
    });
}

void CanBuyBuildHandler::OnDestroy() {
    // The timer goes first, so no later tick can overwrite the final false.
    _timer.Dispose();
    if (_allowToBuyBuildingsHandle) _allowToBuyBuildingsHandle->SetAvailability(buildingId, false);
}

} // namespace game
