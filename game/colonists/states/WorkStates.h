#pragma once
// A colonist's work day.
//
// - AIWorkControllerState walks the colonist to its work place's workstation (its view's place when
//   the work place has none) and runs the work state that the work place's schedule handler (the
//   manufacturer's, else its building's) gives. A work place without a handler logs "no working
//   handler" and waits RequestDelayInSeconds (3 s of game time) before ending, so the controller
//   does not choose a new work state every frame; Stop ends the wait at once. The result is true
//   when the run was stopped, false otherwise.
// - KitchenWorkHandler and SawmillWorkHandler put the colonist at the workstation with work
//   animation 1 and 5 (SimpleAIWork); OutpostWorkHandler lets it wander between up to four of the
//   outpost's waypoints (SimpleAIWandering). Their clean-up, whatever ends the work: working off
//   and the manufacturer's Work flag off; result true.
// - SimpleAIWork: the agent jumps to the workstation (rotation, then position), the Work flag on,
//   work id then working on in the state controller; until Stop (working off, flag off, true).
// - SimpleAIWandering: walks the waypoints in turn, pausing 1000 to 2999 ms after each arrival,
//   until Stop (true).
// - AIWaitInShelterControllerState: without a work place the colonist walks to the shelter point
//   (-5.12, 0, 19.19) and waits there, asking for a work place every 3 s; once it has one the state
//   stops itself (true).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/colonists/ai/BaseBehaviour.h"
#include "game/colonists/states/LeafStates.h"
#include "game/foundation/random/IRandomService.h"
#include "game/location/buildings/ManufactureWorkstationTransformProvider.h"

namespace game {

// The places an outpost worker wanders between, set by the designers on the outpost's workstation
// or building object.
class WaypointsContainer final : public eng::Component {
public:
    std::vector<eng::Transform*> _transforms;

    // Their current positions, in list order.
    [[nodiscard]] std::vector<eng::Vector3> Waypoints() const;
};

// What the work states share: the colonist's work place and where to work at it.
class WorkStateBase : public StateBase, public BaseBehaviour {
public:
    void Log(std::string message) override { BaseBehaviour::Log(std::move(message)); }

    // The workstation's position, else where the colonist's view stands, else the colonist's place.
    [[nodiscard]] eng::Vector3 GetWorkPosition(const ColonistsEntity& colonist) const;

protected:
    WorkStateBase(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                  bool isInterruptible);

    [[nodiscard]] ResourceManufacturerEntity* Manufacturer() const;
    [[nodiscard]] eng::Transform* Workstation() const;

    std::shared_ptr<IBehaviourContext> _behaviourContext;
    std::shared_ptr<IManufactureWorkstationTransformProvider> _workstationTransformProvider;
};

class SimpleAIWork final : public WorkStateBase {
public:
    SimpleAIWork(int animationId, const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                 bool isInterruptible);

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Stop() override;
    void Reset(eng::async::CancellationToken) override { Renew({}); }

private:
    int _animationId = 0;
};

class SimpleAIWandering final : public WorkStateBase {
public:
    SimpleAIWandering(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                      std::vector<eng::Vector3> waypoints, bool isInterruptible);

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Stop() override;
    void Reset(eng::async::CancellationToken token) override;

private:
    eng::async::Task<> Wander(eng::async::CancellationToken token);

    std::vector<eng::Vector3> _waypoints;
    std::shared_ptr<IRandomService> _random;
    std::shared_ptr<AIWaitTimeState> _pauseState;
    AIMoveState _moveState;
    IAIInterruptibleState* _currentState = nullptr;
};

// The work state of one kind of workshop, for one run.
class WorkHandler : public WorkStateBase {
public:
    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Stop() override;
    void Reset(eng::async::CancellationToken token) override { Renew(std::move(token)); }

protected:
    WorkHandler(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId, bool isInterruptible,
                bool flagOffFirst);
    // The work itself (the state that runs until stopped).
    [[nodiscard]] virtual std::shared_ptr<IAIState<bool>> CreateWork() = 0;

private:
    eng::async::Task<> Run(eng::async::CancellationToken token);

    bool _flagOffFirst = false; // clean-up order: the Work flag before working off
    std::shared_ptr<IAIState<bool>> _currentState;
};

class KitchenWorkHandler final : public WorkHandler {
public:
    static constexpr int AnimationId = 1;
    KitchenWorkHandler(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                       bool isInterruptible)
        : WorkHandler(context, colonistId, isInterruptible, false) {}

protected:
    std::shared_ptr<IAIState<bool>> CreateWork() override;
};

class SawmillWorkHandler final : public WorkHandler {
public:
    static constexpr int AnimationId = 5;
    SawmillWorkHandler(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                       bool isInterruptible)
        : WorkHandler(context, colonistId, isInterruptible, true) {}

protected:
    std::shared_ptr<IAIState<bool>> CreateWork() override;
};

class OutpostWorkHandler final : public WorkHandler {
public:
    OutpostWorkHandler(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                       bool isInterruptible)
        : WorkHandler(context, colonistId, isInterruptible, false) {}

    // Up to count of the outpost's first waypoints in a random order; empty when it has none.
    [[nodiscard]] std::vector<eng::Vector3> GetRandomWaypoints(int count) const;

protected:
    std::shared_ptr<IAIState<bool>> CreateWork() override;
};

class AIWorkControllerState final : public WorkStateBase {
public:
    static constexpr double RequestDelayInSeconds = 3.0;

    AIWorkControllerState(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                          bool isInterruptible);

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Stop() override;
    void Reset(eng::async::CancellationToken token) override;

private:
    eng::async::Task<> WorkSequence(eng::async::CancellationToken token);

    AIMoveState _moveToWorkStationState;
    std::shared_ptr<IAIState<bool>> _workState;
    IAIInterruptibleState* _currentState = nullptr;
    eng::async::CancellationTokenSource _noHandlerWait;
};

class AIWaitInShelterControllerState final : public StateBase, public eng::rx::IDisposable {
public:
    static constexpr eng::Vector3 ShelterPosition{-5.12f, 0, 19.19f};

    AIWaitInShelterControllerState(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                                   bool isInterruptible);

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Stop() override;
    void Reset(eng::async::CancellationToken token) override;
    void Dispose() override {}

    [[nodiscard]] static eng::Vector3 GetShelterPosition(const ColonistsEntity&) { return ShelterPosition; }

private:
    eng::async::Task<> WaitSequence(eng::async::CancellationToken token);
    eng::async::Task<> FindWork(eng::async::CancellationToken token);

    std::shared_ptr<IFindManufactureToColonistService> _findManufactureService;
    AIMoveState _moveToShelter;
    AIWaitState _waitState;
    IAIInterruptibleState* _currentState = nullptr;
};

} // namespace game
