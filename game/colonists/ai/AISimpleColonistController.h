#pragma once
// A colonist's endless flow of behaviour states: it chooses a state from the colonist's bed, its work
// place, the day phase and the expedition roster, runs it, waits for its end and chooses again. A
// change of phase or of the roster stops the running state where the new situation needs another.
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/App.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/colonists/ai/IAIState.h"
#include "game/foundation/contracts/AgentContracts.h"
#include "game/foundation/contracts/MainSchedulePhaseTypes.h"

namespace game {

class IBehaviourContext;
class IEcsContext;
class IMainScheduleService;
class IExpeditionInfoProvider;
class IFindManufactureToColonistService;
class INotifiedElementsQueue;

class AISimpleColonistController final : public IAIController {
public:
    static constexpr double FindManufactureDelay = 5.0;

    // frameTime: the frame loop's time (its frame count tells a state that ends in the frame it started).
    AISimpleColonistController(std::shared_ptr<IBehaviourContext> behaviourContext, int64_t colonistId,
                               std::shared_ptr<const eng::FrameTime> frameTime);
    ~AISimpleColonistController() override;
    AISimpleColonistController(const AISimpleColonistController&) = delete;
    AISimpleColonistController& operator=(const AISimpleColonistController&) = delete;

    void Dispose() override;

    // What runs now (null between runs and after the colonist is gone).
    [[nodiscard]] IAIState<bool>* CurrentState() const { return _currentState.get(); }

private:
    void InitStates();
    void ChooseState();
    void StartAction(std::shared_ptr<IAIState<bool>> state);
    static eng::async::Task<> RunState(std::weak_ptr<bool> alive, AISimpleColonistController* self,
                                       std::shared_ptr<IAIState<bool>> state,
                                       std::shared_ptr<const eng::FrameTime> frameTime, int64_t startFrame);
    void CheckState();
    void UpdateState(MainSchedulePhaseTypes phase);
    void Interrupt();
    void ClearTokenSource();
    [[nodiscard]] bool IsCurrent(const std::shared_ptr<IAIState<bool>>& state) const {
        return state && _currentState == state;
    }

    std::shared_ptr<IBehaviourContext> _behaviourContext;
    std::shared_ptr<const eng::FrameTime> _frameTime;
    std::shared_ptr<IMainScheduleService> _mainScheduleService;
    std::shared_ptr<IExpeditionInfoProvider> _expeditionInfoProvider;
    std::shared_ptr<IFindManufactureToColonistService> _findManufactureService;
    std::shared_ptr<IEcsContext> _contexts;
    eng::rx::CompositeDisposable _disposable;
    int64_t _colonistId = 0;
    std::shared_ptr<IAIState<bool>> _workState;
    std::shared_ptr<IAIState<bool>> _sleepState;
    std::shared_ptr<IAIState<bool>> _waitInShelterState;
    std::shared_ptr<IAIState<bool>> _eatState;
    std::shared_ptr<IAIState<bool>> _findBedState;
    std::shared_ptr<IAIState<bool>> _expeditionState;
    std::shared_ptr<IAIState<bool>> _currentState;
    std::optional<eng::async::CancellationTokenSource> _cancellationTokenSource;
    MainSchedulePhaseTypes _currentShedulePhaseType = MainSchedulePhaseTypes::None;
    MainSchedulePhaseTypes _neededStateBySchedule = MainSchedulePhaseTypes::None;
    bool _isOnExpedition = false;
    bool _disposed = false;
    // Lives as long as the controller: a flow resuming after the controller is gone does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class IAIControllerFactory {
public:
    virtual ~IAIControllerFactory() = default;
    [[nodiscard]] virtual std::shared_ptr<IBehaviourContext>
    CreateContext(std::shared_ptr<IEcsContext> ecs, std::shared_ptr<INotifiedElementsQueue> queue) = 0;
    [[nodiscard]] virtual std::shared_ptr<IAIController>
    CreateAIController(std::shared_ptr<IBehaviourContext> context, int64_t colonistId) = 0;
};

class SimpleAIControllerFactory final : public IAIControllerFactory {
public:
    static constexpr const char* Id = "colonistAI";

    explicit SimpleAIControllerFactory(std::shared_ptr<const eng::FrameTime> frameTime)
        : _frameTime(std::move(frameTime)) {}

    [[nodiscard]] std::shared_ptr<IBehaviourContext>
    CreateContext(std::shared_ptr<IEcsContext> ecs, std::shared_ptr<INotifiedElementsQueue> queue) override;
    [[nodiscard]] std::shared_ptr<IAIController>
    CreateAIController(std::shared_ptr<IBehaviourContext> context, int64_t colonistId) override;

private:
    std::shared_ptr<const eng::FrameTime> _frameTime;
};

} // namespace game
