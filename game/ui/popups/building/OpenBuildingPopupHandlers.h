#pragma once
// The openers of the building popups, one scene component per input command, subscribed while
// enabled: "open-build-popup" shows the build popup and "open-upgrade-popup" the upgrade popup of
// the building key it carries. Each asks the popups controller for its popup with the queue
// skipped, starts showing it and then fills it.
#include "game/ui/popups/common/PopupOpenHandler.h"

namespace game {

class OpenBuildPopupHandler final : public PopupOpenHandler {
public:
    static constexpr const char* OpenBuildPopup = "open-build-popup";

protected:
    void Listen(eng::rx::CompositeDisposable& group) override;
};

class OpenUpgradePopupHandler final : public PopupOpenHandler {
public:
    static constexpr const char* OpenUpgradePopup = "open-upgrade-popup";

protected:
    void Listen(eng::rx::CompositeDisposable& group) override;
};

} // namespace game
