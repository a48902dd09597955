#pragma once
// The smallest colonist states, of which the others are built:
//
// - AIMoveState walks the colonist's navigation agent to a target (its agent entity's
//   NavMeshDestination) and completes true on arrival, measured on the ground plane (height
//   ignored): squared x, z distance to the agent entity's Position at most the arrival distance
//   squared (the agent's Radius + CloseDistance at each check, or a fixed distance). Stop, or a
//   cancelled token while interruptible, ends the walk with false where the agent stands (the
//   destination removed). A move that may not be interrupted ignores a cancelled token while it
//   walks; stopped, or started with its token already cancelled, it still ends with false and
//   removes its destination, so nothing awaits it for ever. No target: false at once.
// - AIWaitState waits until stopped or its token is cancelled (false).
// - AIWaitTimeState waits its milliseconds of game time: true when they pass (also when its token
//   cancels the wait early); Stop before that: false at once when interruptible, else false when the
//   time is up.
// - AIFindBedState asks for a bed once a second of game time until the colonist has one (true),
//   or until Stop (true); a cancelled token ends the asking without a result.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Math.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/colonists/requests/RequestServices.h"
#include "game/colonists/states/StateBase.h"

namespace game {

class AIMoveState final : public StateBase, public eng::rx::IDisposable {
public:
    // Arrival within the agent's radius plus its close distance.
    AIMoveState(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId, bool isInterruptible);
    // Arrival within closestDistance.
    AIMoveState(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId, float closestDistance,
                bool isInterruptible);
    ~AIMoveState() override { Dispose(); }

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Stop() override { MarkAsStopped(false, IsInterruptible()); }
    void Reset(eng::async::CancellationToken token) override;
    void Dispose() override;

    // Kept from run to run until set again.
    void SetTargetPosition(eng::Vector3 position) { _targetPosition = position; }
    [[nodiscard]] const std::optional<eng::Vector3>& TargetPosition() const { return _targetPosition; }
    // Ends the walk: the arrival watch always; once, the destination, walking off and the result.
    void MarkAsStopped(bool result, bool canInterrupt);
    // The arrival check of every frame, on the agent entity's Position.
    void CheckGoneToPosition();

private:
    // The colonist this walk moves: the one found at the walk's start while it is still that
    // entity (enabled, of the same creation), else looked up again by its id.
    [[nodiscard]] ColonistsEntity* Walker();
    // The walker's agent entity (its LinkedAgent, which a colonist keeps for its life): the one
    // found for this walker while it is still that entity, else looked up again; null without.
    [[nodiscard]] const AgentEntity* WalkingAgent(const ColonistsEntity& walker);
    [[nodiscard]] float CloseDistance() const;
    // While the walk is watched: notes the cancellation of the run's token as it happens.
    void WatchToken();

    // What the check of every frame reads, together: the walker and its agent and how to know
    // them again, the target, how close is close and whether the run's token was cancelled (noted
    // when it is, so the token itself is not read each frame).
    ColonistsEntity* _walker = nullptr;
    const AgentEntity* _agent = nullptr; // the walker's
    // The agent whose Radius + CloseDistance is the arrival distance, or null for a fixed one.
    const AgentEntity* _closeOf = nullptr;
    std::optional<eng::Vector3> _targetPosition;
    int _walkerCreation = 0;
    int _agentCreation = 0;
    float _closestDistance = 0.0f;
    bool _cancelled = false;
    bool _watching = false;
    eng::rx::CompositeDisposable _disposable;
    eng::async::CancellationRegistration _tokenWatch;
};

class AIWaitState final : public StateBase {
public:
    AIWaitState(const std::shared_ptr<IBehaviourContext>& context, bool isInterruptible);

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Stop() override { MarkStopped(false); }
    void Reset(eng::async::CancellationToken token) override;

private:
    void MarkStopped(bool result);

    eng::rx::CompositeDisposable _disposable;
    eng::async::CancellationRegistration _cancelWatch;
};

class AIWaitTimeState final : public StateBase {
public:
    AIWaitTimeState(std::shared_ptr<IBehaviourContext> context, int delayInMilliseconds,
                    bool isInterruptible);

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Stop() override;
    void Reset(eng::async::CancellationToken token) override { Renew(std::move(token)); }

    [[nodiscard]] int DelayInMilliseconds() const { return _delayInMiliseconds; }

private:
    eng::async::Task<> WaitDelay(eng::async::CancellationToken token);

    std::shared_ptr<IBehaviourContext> _context;
    int _delayInMiliseconds = 0;
};

class AIFindBedState final : public StateBase {
public:
    AIFindBedState(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                   bool isInterruptible);

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Stop() override;
    void Reset(eng::async::CancellationToken token) override { Renew(std::move(token)); }

private:
    eng::async::Task<> FindBed(eng::async::CancellationToken token);

    std::shared_ptr<IFindBedToColonistService> _findBedToColonistService;
};

} // namespace game
