#pragma once
// The offline reward popup: how long the player was away (against the cap), what the settlement
// made meanwhile, and the claim. FillReward prepares the claim (source "afk") from every resource
// above 0.1 and fills the reward views in order (rewards beyond the views are claimed unshown).
// A claim puts the prepared reward into the notified-elements queue once: the prepared reward is
// dropped with it, and a claim without a prepared reward puts nothing; the popup hides either way.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/gui/popups/BasePopup.h"
#include "game/location/offline/IIdleRewardsPopup.h"
#include "game/location/offline/IOfflineRewardCalculateService.h"

namespace eng {
class Slider;
class Text;
} // namespace eng

namespace game {

class Button;
class RewardElementUI;

class IdleRewardsPopupController final : public BasePopup, public IIdleRewardsPopup {
public:
    static constexpr const char* Source = "afk";
    static constexpr double MinCount = 0.1;
    static constexpr const char* MaxFormat = "Max: {0}";
    static constexpr const char* OfflineStart = "You were offline for <color=#892201>";
    static constexpr const char* OfflineEnd = "</color>";

    using InjectMethod =
        eng::di::Deps<IOfflineRewardCalculateService, INotifiedElementsQueue, const eng::Clock>;
    void Construct(std::shared_ptr<IOfflineRewardCalculateService> offlineRewardCalculateService,
                   std::shared_ptr<INotifiedElementsQueue> notifiedElementsQueue,
                   std::shared_ptr<const eng::Clock> clock);

    void FillReward(const std::map<std::string, ResourceData>& resources) override;
    void TakeReward();
    void ResetView();

    // The claim FillReward prepared; null when there is none.
    [[nodiscard]] const std::shared_ptr<QueueElementWrapper>& QueueData() const { return _queueData; }

    // Set on the template.
    eng::Text* maxDurationLabel = nullptr;
    eng::Text* currentDurationLabel = nullptr;
    eng::Slider* progressSlider = nullptr;
    Button* claimButton = nullptr;
    std::vector<RewardElementUI*> rewardElementUI;

protected:
    void OnShowing(bool isImmediately) override;
    void OnShown(bool isImmediately) override;

private:
    void WriteLabels();

    std::shared_ptr<IOfflineRewardCalculateService> _offlineRewardCalculateService;
    std::shared_ptr<INotifiedElementsQueue> _notifiedElementsQueue;
    std::shared_ptr<const eng::Clock> _clock;
    std::shared_ptr<QueueElementWrapper> _queueData;
};

} // namespace game
