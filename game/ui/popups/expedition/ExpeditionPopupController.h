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
#include "game/gui/popups/IPopupsController.h"
#include "game/location/expeditions/ExpeditionRewardCalculator.h"
#include "game/location/expeditions/IExpeditionService.h"

namespace eng {
class Slider;
class Text;
} // namespace eng

namespace game {

class Button;
class RewardElementUI;
class VisualController;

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
    VisualController* visualController = nullptr;
    eng::GameObject* expeditionButtonsRoot = nullptr;
    Button* closeButton = nullptr;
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
    [[nodiscard]] eng::async::Task<> BeforeShow(bool isImmediately) override;
    [[nodiscard]] eng::async::Task<> AfterShow(bool isImmediately) override;
    [[nodiscard]] eng::async::Task<> BeforeHide(bool isImmediately) override;

private:
    eng::async::Task<> RefreshAfterAFrame(eng::async::CancellationToken token);

    std::shared_ptr<IExpeditionRewardCalculator> _expeditionRewardCalculator;
    std::shared_ptr<IExpeditionService> _expeditionService;
    std::shared_ptr<IRewardGiveHandler> _rewardGiveHandler;
    eng::rx::CompositeDisposable _disposable;
    eng::async::CancellationTokenSource _ct;
    std::vector<ReadyRewardInfo> _possibleReward;
    float _possibleDuration = 0;
};

// Opens the expedition popup on the input command "open-expedition-popup" while enabled.
class ExpeditionPopupHandler final : public eng::Component {
public:
    static constexpr const char* OpenExpeditionPopup = "open-expedition-popup";

    using InjectMethod = eng::di::DepsWithContainer<IPopupsController>;
    void Construct(std::shared_ptr<IPopupsController> popupsController, eng::di::Container& container);

protected:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { _disposable.Clear(); }

private:
    void Subscribe();
    static eng::async::Task<> Open(std::shared_ptr<IPopupsController> popups, eng::di::Container* container);

    std::shared_ptr<IPopupsController> _popupsController;
    eng::di::Container* _container = nullptr;
    eng::rx::CompositeDisposable _disposable;
};

} // namespace game
