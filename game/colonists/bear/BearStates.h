#pragma once
// The bear's behaviour: it walks once along its path, then stands at the last waypoint; a tap
// stops it, it eats for 2 s and, while gifts are left, gives one energy gift through the reward
// queue (shown by the reward overlay before it is given); then it walks on toward the waypoint it
// was heading for.
//
// - AIBearMoveState walks the bear's agent to a target; it arrives within sqrt(3) x (radius + close
//   distance) of its agent entity's Position.
// - AIWanderingControllerState walks the waypoints in turn from the one it last headed for (true
//   when the path is done, false when stopped).
// - AIRewardControllerState plays the eating animation for 2000 ms of game time.
// - AISimpleBearController runs them: the walk from the start and after every reward, the reward
//   on a tap (a tap during the reward is ignored).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/core/Math.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/colonists/ai/AISimpleColonistController.h"
#include "game/colonists/bear/BearService.h"
#include "game/colonists/navigation/WaypointsProvider.h"
#include "game/colonists/states/LeafStates.h"

namespace game {

// What the bear's states share: the bear entity (by id) and its agent.
class BearStateBase : public StateBase {
protected:
    BearStateBase(const std::shared_ptr<IBehaviourContext>& context, int64_t bearId, bool isInterruptible)
        : StateBase(context, bearId, isInterruptible) {}

    [[nodiscard]] BearEntity* Bear() const {
        return _ecs ? GetEntityWithId(_ecs->Contexts().bear, _colonistId) : nullptr;
    }
    [[nodiscard]] AgentEntity* BearAgent() const {
        const BearEntity* bear = Bear();
        return bear && bear->Has<LinkedAgent>() ? bear->Get<LinkedAgent>().Value : nullptr;
    }
    [[nodiscard]] IBearStateController* BearState() const {
        const BearEntity* bear = Bear();
        return bear && bear->Has<BearStateControllerComponent>()
                   ? bear->Get<BearStateControllerComponent>().Value.get()
                   : nullptr;
    }
};

class AIBearMoveState final : public BearStateBase, public eng::rx::IDisposable {
public:
    AIBearMoveState(const std::shared_ptr<IBehaviourContext>& context, int64_t bearId, bool isInterruptible);
    ~AIBearMoveState() override { _disposable.Dispose(); }

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Stop() override;
    void Reset(eng::async::CancellationToken) override { Renew({}); }
    void Dispose() override { _disposable.Dispose(); }

    void SetTargetPosition(eng::Vector3 position) { _targetPosition = position; }

private:
    void CheckPosition();
    void EndWalk(bool result);

    eng::rx::CompositeDisposable _disposable;
    std::optional<eng::Vector3> _targetPosition;
};

class AIWanderingControllerState final : public BearStateBase {
public:
    AIWanderingControllerState(const std::shared_ptr<IBehaviourContext>& context, int64_t bearId,
                               std::shared_ptr<const WaypointsProvider> waypoints, bool isInterruptible);

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Stop() override;
    void Reset(eng::async::CancellationToken token) override { Renew(std::move(token)); }

    // The waypoint the bear heads for (or headed for last); empty before the first walk.
    [[nodiscard]] std::optional<int> LastWaypointIndex() const { return _lastWaypointIndex; }

private:
    eng::async::Task<> Walk();

    std::shared_ptr<const WaypointsProvider> _waypoints;
    AIBearMoveState _wanderingState;
    std::optional<int> _lastWaypointIndex;
};

class AIRewardControllerState final : public BearStateBase {
public:
    static constexpr int RewardDelayInMilliseconds = 2000;

    AIRewardControllerState(const std::shared_ptr<IBehaviourContext>& context, int64_t bearId,
                            bool isInterruptible);

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Stop() override;
    void Reset(eng::async::CancellationToken token) override { Renew(std::move(token)); }

private:
    eng::async::Task<> Reward();

    std::shared_ptr<AIWaitTimeState> _waitState;
};

class AISimpleBearController final : public IAIController {
public:
    static constexpr const char* RewardSource = "bear";
    static constexpr const char* RewardElement = "gr_energy.global";
    static constexpr const char* RewardCount = "1";

    AISimpleBearController(std::shared_ptr<IBehaviourContext> behaviourContext, int64_t bearId,
                           std::shared_ptr<IBearService> bearService,
                           std::shared_ptr<const WaypointsProvider> waypoints);
    ~AISimpleBearController() override { Dispose(); }
    AISimpleBearController(const AISimpleBearController&) = delete;
    AISimpleBearController& operator=(const AISimpleBearController&) = delete;

    void Dispose() override;

    // What runs now: the walk, the reward, or (after the whole path) the walk that has ended.
    [[nodiscard]] IAIState<bool>* CurrentState() const { return _currentState.get(); }
    [[nodiscard]] bool IsRewarding() const { return _currentState && _currentState == _rewardingState; }

private:
    void StartState(std::shared_ptr<IAIState<bool>> state);
    static eng::async::Task<> Run(std::weak_ptr<bool> alive, AISimpleBearController* self,
                                  std::shared_ptr<IAIState<bool>> state);
    void Choose(const std::shared_ptr<IAIState<bool>>& ended);
    void OnTap();
    void GiveGift();
    void ClearTokenSource();

    std::shared_ptr<IBehaviourContext> _behaviourContext;
    std::shared_ptr<IBearService> _bearService;
    std::shared_ptr<IEcsContext> _contexts;
    std::shared_ptr<INotifiedElementsQueue> _notifiedElementsQueue;
    eng::rx::CompositeDisposable _disposable;
    std::shared_ptr<IAIState<bool>> _walkState;
    std::shared_ptr<IAIState<bool>> _rewardingState;
    std::shared_ptr<IAIState<bool>> _currentState;
    std::optional<eng::async::CancellationTokenSource> _cancellationTokenSource;
    bool _disposed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class SimpleBearAIControllerFactory final : public IAIControllerFactory {
public:
    static constexpr const char* Id = "bearAI";

    SimpleBearAIControllerFactory(std::shared_ptr<IBearService> bearService,
                                  std::shared_ptr<const WaypointsProvider> waypoints)
        : _bearService(std::move(bearService)), _waypoints(std::move(waypoints)) {}

    [[nodiscard]] std::shared_ptr<IBehaviourContext>
    CreateContext(std::shared_ptr<IEcsContext> ecs, std::shared_ptr<INotifiedElementsQueue> queue) override;
    [[nodiscard]] std::shared_ptr<IAIController>
    CreateAIController(std::shared_ptr<IBehaviourContext> context, int64_t bearId) override;

private:
    std::shared_ptr<IBearService> _bearService;
    std::shared_ptr<const WaypointsProvider> _waypoints;
};

} // namespace game
