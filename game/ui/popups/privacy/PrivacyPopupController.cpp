#include "game/ui/popups/privacy/PrivacyPopupController.h"

#include "engine/core/Device.h"
#include "game/gui/helpers/TextLinkClickHandler.h"
#include "game/gui/ui/Button.h"
#include "game/gui/visual/VisualController.h"

namespace game {

void PrivacyPopupController::OnClickUrl(const std::string& s) {
    for (const Data& entry : urls) {
        if (entry.LinkId != s) continue;
        (void)eng::Device::OpenUrl(entry.URL);
        return;
    }
}

eng::async::Task<> PrivacyPopupController::BeforeShow(bool isImmediately) {
    _disposable.Clear();
    auto base = BasePopup::BeforeShow(isImmediately);
    co_await base;
    if (!visualController) co_return;
    auto show = visualController->PlayState("show", isImmediately);
    co_await show;
}

eng::async::Task<> PrivacyPopupController::AfterShow(bool isImmediately) {
    auto base = BasePopup::AfterShow(isImmediately);
    co_await base;
    if (linkClickHandler)
        linkClickHandler->OnLinkClick()
            .Subscribe([this](const std::string& link) { OnClickUrl(link); })
            .AddTo(_disposable);
    if (closeButton)
        closeButton->OnClick()
            .Subscribe([this](Button*) { eng::async::Forget(Hide(false)); })
            .AddTo(_disposable);
}

eng::async::Task<> PrivacyPopupController::BeforeHide(bool isImmediately) {
    _disposable.Clear();
    auto base = BasePopup::BeforeHide(isImmediately);
    co_await base;
    if (!visualController) co_return;
    auto hide = visualController->PlayState("hide", isImmediately);
    co_await hide;
}

} // namespace game
