/*
 * Each showing works out one offer in StartListen, then draws the rewards and the level from it.
 * From then on the service's streams and a one-second tick drive the labels, the slider and the
 * choice of button, while clicks only send commands back to the service. The popup never flips its
 * own state after a click: the buttons change when the service's two flags do.
 */
#include "game/ui/popups/expedition/ExpeditionPopupController.h"

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/core/Format.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/common/GameObjectExtensions.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/common/PopupSteps.h"
#include "game/ui/popups/common/RewardElementUI.h"
#include "game/ui/popups/common/TimeSpanExtensions.h"

namespace game {

using PopupSteps::SetText;

namespace {

using GameObjectExtensions::SetActiveSafe;

// The null test has to come first, because the game object's address is taken through the button.
void SetActive(Button* button, bool active) {
    if (button) SetActiveSafe(&button->gameObject(), active);
}

} // namespace

void ExpeditionPopupController::Construct(
    std::shared_ptr<IExpeditionRewardCalculator> expeditionRewardCalculator,
    std::shared_ptr<IExpeditionService> expeditionService,
    std::shared_ptr<IRewardGiveHandler> rewardGiveHandler) {
    _expeditionRewardCalculator = std::move(expeditionRewardCalculator);
    _expeditionService = std::move(expeditionService);
    _rewardGiveHandler = std::move(rewardGiveHandler);
}

// Derived from the first reward view, so an empty list or an empty first slot gives null even when
// later slots are set.
eng::GameObject* ExpeditionPopupController::RewardsRoot() const {
    if (rewardElementUI.empty() || !rewardElementUI.front()) return nullptr;
    return rewardElementUI.front()->gameObject().Parent();
}

// Builds the offer before subscribing, so the streams report on a service that already has the new
// duration. Without a service nothing is touched, and the handlers below can use it unchecked.
// Without a calculator or a config the offer is empty with duration 0.
void ExpeditionPopupController::StartListen() {
    if (!_expeditionService) return;
    const std::optional<ExpeditionMomentalConfig> config =
        _expeditionRewardCalculator ? _expeditionRewardCalculator->Calculate() : std::nullopt;
    // The popup can be shown again, and rewards kept from the previous showing would be listed
    // twice.
    _possibleReward.clear();
    if (config && _rewardGiveHandler)
        for (const RewardInfo& reward : config->RewardInfos())
            _possibleReward.push_back(_rewardGiveHandler->Calculate(reward));
    // The labels read the service's duration as minutes, so a configured 7200 is handed over as
    // 120.
    _possibleDuration = config ? config->duration / 60 : 0;
    _expeditionService->SetDuration(_possibleDuration);

    // The flag's own value is ignored because the button choice needs both flags together. Buttons
    // switch at once, but the timer is drawn a frame later, from what the service holds by then.
    const auto onState = [this](bool) {
        CheckButtonState();
        eng::async::Forget(RefreshAfterAFrame(_ct.Token()));
    };
    _expeditionService->HasActualExpedition().Subscribe(onState).AddTo(_disposable);
    _expeditionService->HasExpedition().Subscribe(onState).AddTo(_disposable);
    // Unscaled time keeps the countdown moving while game time is slowed or paused.
    eng::rx::Interval(1.0, eng::TimeKind::Unscaled)
        .Subscribe([this](int64_t) { UpdateTimerValue(); })
        .AddTo(_disposable);
    _expeditionService->ExpeditorsMaxCount()
        .Subscribe([this](int count) { SetText(colonistsCountLabel, std::to_string(count)); })
        .AddTo(_disposable);
    _expeditionService->ExpeditionMinutesDuration()
        .Subscribe([this](float minutes) { SetDuration(minutes); })
        .AddTo(_disposable);

    if (sendButton)
        sendButton->OnClick()
            .Subscribe([this](Button*) {
                // Set again right before the start, so the expedition gets this showing's duration
                // even if the service's value has changed since.
                _expeditionService->SetDuration(_possibleDuration);
                (void)_expeditionService->TryStartExpedition(_possibleReward);
            })
            .AddTo(_disposable);
    if (returnButton)
        returnButton->OnClick()
            .Subscribe([this](Button*) { (void)_expeditionService->TryExceptExpedition(); })
            .AddTo(_disposable);
    if (claimButton)
        claimButton->OnClick()
            .Subscribe([this](Button*) { _expeditionService->ClaimExpedition(); })
            .AddTo(_disposable);
}

// A cancelled wait comes back as false, and then no member is touched.
eng::async::Task<> ExpeditionPopupController::RefreshAfterAFrame(eng::async::CancellationToken token) {
    const bool waited = co_await eng::async::SuppressCancel(eng::async::NextFrame(token));
    if (waited) UpdateTimerValue();
}

// Exactly one button is active for every pair of flags. An ended expedition wins: if both flags
// are true, only claim shows.
void ExpeditionPopupController::CheckButtonState() {
    if (!_expeditionService) return;
    const bool running = _expeditionService->HasActualExpedition().Value();
    const bool waiting = _expeditionService->HasExpedition().Value();
    SetActive(returnButton, running && !waiting);
    SetActive(sendButton, !running && !waiting);
    SetActive(claimButton, waiting);
}

// Runs on each tick and a frame after each flag change, and reads everything afresh, so calling it
// at any moment is fine.
void ExpeditionPopupController::UpdateTimerValue() {
    if (!_expeditionService) return;
    const float minutes = _expeditionService->ExpeditionMinutesDuration().Value();
    if (_expeditionService->HasActualExpedition().Value() || _expeditionService->HasExpedition().Value()) {
        const float factor = _expeditionService->ExpeditionFactor().Value();
        if (expeditionSlider) expeditionSlider->SetValue(factor);
        // The factor is the share already done: 120 minutes at 0.75 leave 30 minutes. At 1 nothing
        // is left and the fixed text is shown in place of a formatted span.
        const eng::TimeSpan left = eng::TimeSpan::FromMinutes(minutes * (1 - factor));
        SetText(actualDurationLabel, left.TotalSeconds() > 0
                                         ? TimeSpanExtensions::ToColonSmartFormat(left, NothingLeft)
                                         : NothingLeft);
        return;
    }
    // With nothing running or waiting, the slider is empty and the label shows the whole duration
    // on offer.
    if (expeditionSlider) expeditionSlider->SetValue(0);
    SetText(actualDurationLabel,
            TimeSpanExtensions::ToColonSmartFormat(eng::TimeSpan::FromMinutes(minutes), ""));
}

void ExpeditionPopupController::SetDuration(float minutes) {
    SetText(timerDurationLabel,
            TimeSpanExtensions::ToColonSmartFormat(eng::TimeSpan::FromMinutes(minutes), ""));
}

// Views and rewards are paired by index. With three views and five rewards the last two are not
// shown, and an empty view slot drops the reward at its index. All views are hidden first, so a
// shorter offer leaves none from an earlier showing.
void ExpeditionPopupController::FillReward() {
    for (RewardElementUI* view : rewardElementUI)
        if (view) SetActiveSafe(&view->gameObject(), false);
    for (size_t i = 0; i < rewardElementUI.size() && i < _possibleReward.size(); ++i) {
        if (!rewardElementUI[i]) continue;
        SetActiveSafe(&rewardElementUI[i]->gameObject(), true);
        rewardElementUI[i]->Fill(_possibleReward[i]);
    }
}

// StartListen must run before FillReward, which reads the rewards it has just calculated. Without
// a calculator the popup shows the no-level root and level 0.
void ExpeditionPopupController::OnShowing(bool) {
    StartListen();
    FillReward();
    const bool upgrade = _expeditionRewardCalculator && _expeditionRewardCalculator->HasExpeditionUpgrade();
    SetActiveSafe(hasLevelRoot, upgrade);
    SetActiveSafe(noLevelRoot, !upgrade);
    SetText(levelLabel,
            eng::Format(LevelFormat, _expeditionRewardCalculator ? _expeditionRewardCalculator->Level() : 0));
}

// ---- opener -------------------------------------------------------------------------------------

void ExpeditionPopupHandler::Listen(eng::rx::CompositeDisposable& group) {
    ShowOn<ExpeditionPopupController>(group, OpenExpeditionPopup, PopupType::Expedition);
}

} // namespace game
