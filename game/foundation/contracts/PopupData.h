#pragma once
// The payload of the popup events on the popups bus: the popup concerned.
#include "game/foundation/contracts/IPopup.h"
#include "game/foundation/events/BusData.h"

namespace game {

class PopupData final : public BusData {
public:
    explicit PopupData(IPopup* popup = nullptr) : Popup(popup) {}

    IPopup* Popup;
};

} // namespace game
