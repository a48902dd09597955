/*
 * Builds one queue item from the settled resources, keeps it in _queueData and hands it over when
 * the claim button is clicked. FillReward has to run before a claim, since TakeReward only passes
 * on what is already stored. The labels and the bar are a separate path: they are written on each
 * showing from the clock and the calculate service and do not depend on the prepared reward.
 */
#include "game/ui/popups/offline/IdleRewardsPopupController.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/contracts/NotifiedElementQueueItem.h"
#include "game/gui/common/GameObjectExtensions.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/common/PopupSteps.h"
#include "game/ui/popups/common/RewardElementUI.h"
#include "game/ui/popups/common/TimeSpanExtensions.h"

namespace game {

using PopupSteps::SetText;
void IdleRewardsPopupController::Construct(
    std::shared_ptr<IOfflineRewardCalculateService> offlineRewardCalculateService,
    std::shared_ptr<INotifiedElementsQueue> notifiedElementsQueue, std::shared_ptr<const eng::Clock> clock) {
    _offlineRewardCalculateService = std::move(offlineRewardCalculateService);
    _notifiedElementsQueue = std::move(notifiedElementsQueue);
    _clock = std::move(clock);
}

void IdleRewardsPopupController::FillReward(const std::map<std::string, ResourceData>& resources) {
    auto item = std::make_shared<NotifiedRewardElementQueueItem>();
    item->source = Source;
    item->delay = 0;
    std::vector<ReadyRewardInfo> rewards;
    // The map is walked in key order, so the same resources land in the same views on every fill.
    for (const auto& [key, data] : resources)
        if (static_cast<double>(data.count) > MinCount) rewards.emplace_back(key, data.count, "");
    for (const ReadyRewardInfo& reward : rewards)
        item->rewards.push_back(reward.ToRaw());
    _queueData = std::make_shared<QueueElementWrapper>(item);

    // All views go off first, so a fill with fewer rewards leaves no view of the last one: with 4
    // views and 2 rewards only views 0 and 1 come back on.
    for (RewardElementUI* view : rewardElementUI)
        if (view) GameObjectExtensions::SetActiveSafe(&view->gameObject(), false);
    for (size_t i = 0; i < rewards.size() && i < rewardElementUI.size(); ++i) {
        // A null view still uses up its index, so the reward at that place is claimed without
        // being shown.
        if (!rewardElementUI[i]) continue;
        rewardElementUI[i]->Fill(rewards[i]);
        GameObjectExtensions::SetActiveSafe(&rewardElementUI[i]->gameObject(), true);
    }
}

void IdleRewardsPopupController::TakeReward() {
    // Once per prepared reward: a pooled popup claimed again before its next fill puts nothing.
    const std::shared_ptr<QueueElementWrapper> claim = std::move(_queueData);
    _queueData = nullptr;
    const auto* item =
        claim ? dynamic_cast<const NotifiedRewardElementQueueItem*>(claim->data.get()) : nullptr;
    // An item without rewards, as when every count was at or under MinCount, stays out of the
    // queue.
    if (item && !item->rewards.empty() && _notifiedElementsQueue) _notifiedElementsQueue->Put(claim);
    ResetView();
    eng::async::Forget(Hide(false));
}

void IdleRewardsPopupController::ResetView() {
    if (progressSlider) progressSlider->SetValue(0);
}

void IdleRewardsPopupController::WriteLabels() {
    if (!_offlineRewardCalculateService) return;
    const float max = _offlineRewardCalculateService->MaxOfflineDuration();
    // Clamped at 0, so a clock set back behind the last visit cannot give a negative time or bar
    // value.
    const float offline =
        _clock ? std::max(0.0f, _offlineRewardCalculateService->CalculateOfflineTime(_clock->UtcNow()))
               : 0.0f;
    SetText(maxDurationLabel, eng::Format(MaxFormat, TimeSpanExtensions::ToColonSmartFormat(
                                                         eng::TimeSpan::FromMinutes(max), "")));
    SetText(currentDurationLabel,
            OfflineStart + TimeSpanExtensions::ToColonSmartFormat(eng::TimeSpan::FromMinutes(offline), "") +
                OfflineEnd);
    // Both values are minutes: 30 away against a cap of 120 sets the bar to 0.25. A cap of 0 would
    // divide by zero, so the bar then keeps its value.
    if (progressSlider && max > 0) progressSlider->SetValue(offline / max);
}

void IdleRewardsPopupController::OnShowing(bool) { WriteLabels(); }

void IdleRewardsPopupController::OnShown(bool) {
    if (claimButton) claimButton->OnClick().Subscribe([this](Button*) { TakeReward(); }).AddTo(_disposable);
}

} // namespace game
