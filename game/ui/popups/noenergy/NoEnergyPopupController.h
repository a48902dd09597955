#pragma once
// The no-energy popup: 100 energy for 25 gems, or once for free while the energy tutorial is not
// passed. The energy goes through the notified-elements queue (source "buy_energy"). Gems are spent
// only when the location has an energy buffer to give the energy to, and only after the reward is
// queued; without one nothing is spent and one warning is logged. While shown it sits on the
// sorting layer "Tutorial" at order 32762. Opened by NoEnergyPopupOpenHandler on "open-no-energy".
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/scene/Component.h"
#include "game/board/model/IGemService.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/gui/popups/BasePopup.h"
#include "game/services/analytics/EventBase.h"
#include "game/services/analytics/IAnalyticsAdapter.h"
#include "game/ui/popups/common/PopupOpenHandler.h"

namespace game {

class Button;

class NoEnergyPopupController final : public BasePopup {
public:
    static constexpr float Price = 25;
    static constexpr const char* Reward = "gr_energy.global";
    static constexpr const char* RewardCount = "100";
    static constexpr const char* Source = "buy_energy";
    static constexpr const char* SortingLayer = "Tutorial";
    static constexpr int SortingOrder = 32762;

    // "tutorial" with its "step".
    class BaseTutorialCompleteEvent : public EventBase {
    public:
        explicit BaseTutorialCompleteEvent(const std::string& step);
    };
    class Out_of_energy_shown final : public BaseTutorialCompleteEvent {
    public:
        Out_of_energy_shown() : BaseTutorialCompleteEvent("out_of_energy_shown") {}
    };
    class Energy_buy final : public BaseTutorialCompleteEvent {
    public:
        Energy_buy() : BaseTutorialCompleteEvent("energy_buy") {}
    };

    using InjectMethod = eng::di::Deps<IGemService, ITutorialPassService, IAnalyticsAdapter,
                                       INotifiedElementsQueue, IEcsContext>;
    void Construct(std::shared_ptr<IGemService> gemService,
                   std::shared_ptr<ITutorialPassService> tutorialPassService,
                   std::shared_ptr<IAnalyticsAdapter> analyticsAdapter,
                   std::shared_ptr<INotifiedElementsQueue> notifiedElementsQueue,
                   std::shared_ptr<IEcsContext> ecsContext);

    void BuyEnergy();
    void FreeEnergy();
    void ApplyOrder();
    [[nodiscard]] bool IsTutorialPassed() const;

    eng::rx::Subject<eng::rx::Unit> OnBuy;
    eng::rx::Subject<eng::rx::Unit> OnSkip;
    eng::rx::ReactiveProperty<bool> IsCloseAvailable{true};
    eng::rx::ReactiveProperty<bool> IsFree{false};

    // Set on the template.
    eng::GameObject* freeRoot = nullptr;
    eng::GameObject* notFreeRoot = nullptr;
    Button* backCloseButton = nullptr;
    Button* buyEnergyButton = nullptr;
    Button* freeEnergyButton = nullptr;

protected:
    void OnShowing(bool isImmediately) override;
    void OnShown(bool isImmediately) override;
    void OnHidden(bool isImmediately) override;
    void OnCloseButton() override;

private:
    // Queues the energy; false (and one warning) when the location has nothing to give it to.
    bool QueueEnergy();

    std::shared_ptr<IGemService> _gemService;
    std::shared_ptr<ITutorialPassService> _tutorialPassService;
    std::shared_ptr<IAnalyticsAdapter> _analyticsAdapter;
    std::shared_ptr<INotifiedElementsQueue> _notifiedElementsQueue;
    std::shared_ptr<IEcsContext> _ecsContext;
};

// Opens the no-energy popup on "open-no-energy" while enabled.
class NoEnergyPopupOpenHandler final : public PopupOpenHandler {
public:
    static constexpr const char* OpenNoEnergy = "open-no-energy";

protected:
    void Listen(eng::rx::CompositeDisposable& group) override;
};

} // namespace game
