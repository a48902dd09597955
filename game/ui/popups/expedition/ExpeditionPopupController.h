#pragma once
// The expedition popup: the offer (duration, rewards, colonists), the progress of a running
// expedition and its time left, and one of three buttons: send (nothing runs), return (one runs)
// or claim (one has ended or was recalled). All state lives in the expedition service; the popup
// reads it and commands it. The offer is worked out once per showing and handed to the service
// then. Opened by ExpeditionPopupHandler on "open-expedition-popup".
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/scene/Component.h"
#include "game/foundation/contracts/IRewardGiveHandler.h"
#include "game/gui/popups/BasePopup.h"
#include "game/location/expeditions/ExpeditionRewardCalculator.h"
#include "game/location/expeditions/IExpeditionService.h"
#include "game/ui/popups/common/PopupOpenHandler.h"

namespace eng {
class Slider;
class Text;
} // namespace eng

namespace game {

class Button;
class RewardElementUI;

class ExpeditionPopupController final : public BasePopup {
public:
    static constexpr const char* LevelFormat = "Lv.{0}";
    static constexpr const char* NothingLeft = "0s";

    using InjectMethod = eng::di::Deps<IExpeditionRewardCalculator, IExpeditionService, IRewardGiveHandler>;
    void Construct(std::shared_ptr<IExpeditionRewardCalculator> expeditionRewardCalculator,
                   std::shared_ptr<IExpeditionService> expeditionService,
                   std::shared_ptr<IRewardGiveHandler> rewardGiveHandler);

    [[nodiscard]] eng::GameObject* RewardsRoot() const;
    [[nodiscard]] eng::GameObject* ExpeditionButtonsRoot() const { return expeditionButtonsRoot; }

    void StartListen();
    void FillReward();
    void CheckButtonState();
    void UpdateTimerValue();
    void SetDuration(float minutes);

    [[nodiscard]] const std::vector<ReadyRewardInfo>& PossibleReward() const { return _possibleReward; }

    // Set on the template.
    eng::GameObject* expeditionButtonsRoot = nullptr;
    Button* returnButton = nullptr;
    Button* claimButton = nullptr;
    Button* sendButton = nullptr;
    eng::Slider* expeditionSlider = nullptr;
    eng::Text* levelLabel = nullptr;
    eng::Text* timerDurationLabel = nullptr;
    eng::Text* actualDurationLabel = nullptr;
    eng::Text* colonistsCountLabel = nullptr;
    std::vector<RewardElementUI*> rewardElementUI;
    eng::GameObject* hasLevelRoot = nullptr;
    eng::GameObject* noLevelRoot = nullptr;

protected:
    void OnShowing(bool isImmediately) override;

private:
    eng::async::Task<> RefreshAfterAFrame(eng::async::CancellationToken token);

    std::shared_ptr<IExpeditionRewardCalculator> _expeditionRewardCalculator;
    std::shared_ptr<IExpeditionService> _expeditionService;
    std::shared_ptr<IRewardGiveHandler> _rewardGiveHandler;
    std::vector<ReadyRewardInfo> _possibleReward;
    float _possibleDuration = 0;
};

// Opens the expedition popup on the input command "open-expedition-popup" while enabled.
class ExpeditionPopupHandler final : public PopupOpenHandler {
public:
    static constexpr const char* OpenExpeditionPopup = "open-expedition-popup";

protected:
    void Listen(eng::rx::CompositeDisposable& group) override;
};

} // namespace game
