#pragma once
// The privacy policy, shown by the bootstrap at the first start until the player closes it; closing
// it is the acceptance. Links in the policy text open their pages in the device's browser: the
// first entry of urls with the link's id (the addresses are configuration, PolicyLinks); a link
// without an entry, or an address that is not http or https, opens nothing.
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "game/gui/popups/BasePopup.h"

namespace game {

class Button;
class TextLinkClickHandler;

class PrivacyPopupController final : public BasePopup {
public:
    struct Data {
        std::string LinkId;
        std::string URL;
    };

    // Opens the page of the first link entry with that id; an unknown id does nothing.
    void OnClickUrl(const std::string& s);

    // Set on the template.
    TextLinkClickHandler* linkClickHandler = nullptr;
    std::vector<Data> urls;

protected:
    void OnShown(bool isImmediately) override;

private:
};

} // namespace game
