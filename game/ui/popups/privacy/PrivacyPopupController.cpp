/*
 * Passes the link ids clicked in the policy text to a linear search over urls, starting when the
 * popup has been shown.
 */
#include "game/ui/popups/privacy/PrivacyPopupController.h"

#include "engine/core/Device.h"
#include "game/gui/helpers/TextLinkClickHandler.h"
#include "game/gui/ui/Button.h"

namespace game {

void PrivacyPopupController::OnClickUrl(const std::string& s) {
    for (const Data& entry : urls) {
        if (entry.LinkId != s) continue;
        (void)eng::Device::OpenUrl(entry.URL);
        // Stops at the first match, so a later entry with the same id is not opened too.
        return;
    }
}

void PrivacyPopupController::OnShown(bool) {
    if (linkClickHandler)
        linkClickHandler->OnLinkClick()
            .Subscribe([this](const std::string& link) { OnClickUrl(link); })
            .AddTo(_disposable);
}

} // namespace game
