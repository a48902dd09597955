#include "game/ui/popups/nextlocation/NextLocationPopupController.h"

#include "game/foundation/contracts/LocationConfig.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/common/PopupSteps.h"

namespace game {

void NextLocationPopupController::Construct(std::shared_ptr<const LocationConfig> locationConfig,
                                            std::shared_ptr<const LocationSceneSettings> sceneSettings,
                                            std::shared_ptr<ILocationSetHandler> locationSetHandler,
                                            std::shared_ptr<IAnalyticsService> analyticsService) {
    _move = {std::move(locationConfig), std::move(sceneSettings), std::move(locationSetHandler),
             std::move(analyticsService)};
}

void NextLocationPopupController::Load() {
    if (!_move.CanMove(NextLocationKey)) return;
    eng::async::Forget(Hide(false));
    _move.Move(NextLocationKey);
}

eng::async::Task<> NextLocationPopupController::BeforeShow(bool isImmediately) {
    _disposable.Clear();
    PopupSteps::SetText(titleLabel,
                        _move.locationConfig ? _move.locationConfig->LocationTitle() : std::string());
    auto base = BasePopup::BeforeShow(isImmediately);
    co_await base;
    auto show = PopupSteps::PlayState(visualController, "show", isImmediately);
    co_await show;
}

eng::async::Task<> NextLocationPopupController::AfterShow(bool isImmediately) {
    auto base = BasePopup::AfterShow(isImmediately);
    co_await base;
    if (load) load->OnClick().Subscribe([this](Button*) { Load(); }).AddTo(_disposable);
    if (closeButton)
        closeButton->OnClick()
            .Subscribe([this](Button*) { eng::async::Forget(Hide(false)); })
            .AddTo(_disposable);
}

eng::async::Task<> NextLocationPopupController::BeforeHide(bool isImmediately) {
    _disposable.Clear();
    auto base = BasePopup::BeforeHide(isImmediately);
    co_await base;
    auto hide = PopupSteps::PlayState(visualController, "hide", isImmediately);
    co_await hide;
}

} // namespace game
