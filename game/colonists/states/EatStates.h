#pragma once
// A colonist's meal during an eating phase.
//
// - AIEatControllerState walks the colonist to the kitchen point (21.3, 0, -1.37), lines it up in
//   the kitchen's queue (shared by all colonists under "kitchenColonistQueue"), lets the head of the
//   queue take one unit of food at the food stand (the kitchen's eat place when the scene gives
//   one, else (23.83, 0, -0.22)), then seats it and lets it eat until the phase ends. Its stop
//   files the colonist's satiety minus 0.25. A run refused because the colonist ate less than
//   3.5 game hours ago files nothing and waits for the stop at the phase's end; a run that reaches
//   no meal files the 0.25 once per eating phase; a run that reached its meal always files it
//   (between the meal's requests for 1, so the colonist leaves full).
// - AIWaitInQueueState: the colonist stands at its place of the line (index i at place i, the last
//   place for the ones further back; the head goes on to the inner state) and moves up as the ones
//   ahead leave; a line without places logs "!Queue ERROR!" and lets nobody out.
// - AIGetEatFromBufferState walks to the stand, waits until "food-1-buffer" holds food, takes 1 and
//   waits 3 s of game time. Its result is always false.
// - AiEatReadyFoodState takes the first free seat, walks to it, sits and eats: the working
//   animation with work id -1, EatingStatus on, satiety rising in a straight line with the location
//   clock from its value at the start to 1 at the next phase's start. Whatever ends it frees the
//   seat; an eaten meal ends with LastEatTime set and a request for satiety 1.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "game/colonists/ai/BaseBehaviour.h"
#include "game/colonists/states/ColonistQueue.h"
#include "game/colonists/states/LeafStates.h"
#include "game/foundation/contracts/LocationSceneContracts.h"

namespace game {

// Where an element stands in a sequence (a linked list or a queue), by the element's equality.
struct QueueExtension {
    // The number of elements before the first one equal to the element; -1 when there is none.
    template <class Sequence, class T>
    [[nodiscard]] static int ElementsBefore(const Sequence& sequence, const T& element) {
        int index = 0;
        for (const auto& item : sequence) {
            if (item == element) return index;
            ++index;
        }
        return -1;
    }
    // The number of elements after the first one equal to the element; -1 when there is none.
    template <class Sequence, class T>
    [[nodiscard]] static int ElementsAfter(const Sequence& sequence, const T& element) {
        const int before = ElementsBefore(sequence, element);
        return before < 0 ? -1 : static_cast<int>(std::size(sequence)) - before - 1;
    }
};

class AIWaitInQueueState final : public StateBase, public BaseBehaviour {
public:
    static constexpr const char* QueueError = "!Queue ERROR!";

    AIWaitInQueueState(std::shared_ptr<IBehaviourContext> context, int64_t colonistId, bool isInterruptible);

    // The places to stand at and the shared line (made empty in the shared store when absent).
    void SetQueuePositionProvider(ILocationQueueProvider* queueProvider, const std::string& queueIdentifier);
    [[nodiscard]] eng::async::Task<bool> GetResult() override { return GetResult(nullptr); }
    // Runs the inner state once the colonist is the head of the line.
    [[nodiscard]] eng::async::Task<bool> GetResult(std::shared_ptr<IAIState<bool>> innerState);
    void Reset(eng::async::CancellationToken token) override { Renew(std::move(token)); }
    void Stop() override;
    void Log(std::string message) override { BaseBehaviour::Log(std::move(message)); }

private:
    eng::async::Task<> Wait(std::shared_ptr<IAIState<bool>> innerState);
    void Leave();

    std::shared_ptr<IBehaviourContext> _behaviourContext;
    AIMoveState _moveToNeededPositionState;
    IAIInterruptibleState* _currentState = nullptr;
    std::shared_ptr<ColonistQueue> _queue;
    ILocationQueueProvider* _queueProvider = nullptr;
};

class AIGetEatFromBufferState final : public StateBase, public BaseBehaviour {
public:
    static constexpr const char* bufferKey = "food-1-buffer";
    static constexpr double takeFoodDuration = 3.0; // seconds of game time

    AIGetEatFromBufferState(const std::shared_ptr<IBehaviourContext>& context, int64_t colonistId,
                            bool isInterruptble);

    void SetStandPosition(eng::Vector3 position, eng::Quaternion rotation) {
        targetPosition = position;
        targetRotation = rotation;
    }
    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Reset(eng::async::CancellationToken token) override {
        _token = std::move(token);
        _isStopped = false;
    }
    void Stop() override { _isStopped = true; }
    void MarkStopped(bool) { _isStopped = true; }
    void ProcessStop(bool) { Complete(false); }
    void Log(std::string message) override { BaseBehaviour::Log(std::move(message)); }

    eng::Vector3 targetPosition;
    eng::Quaternion targetRotation = eng::Quaternion::Identity();

private:
    eng::async::Task<> Take(eng::async::CancellationToken token);

    AIMoveState _moveState;
};

class AiEatReadyFoodState final : public StateBase, public BaseBehaviour {
public:
    static constexpr int MealWorkId = -1;

    AiEatReadyFoodState(std::shared_ptr<IBehaviourContext> context, int64_t colonistId, bool isInterruptible);

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Reset(eng::async::CancellationToken token) override { Renew(std::move(token)); }
    void Stop() override;
    void MarkStopped(bool result);
    void ProcessStop(bool result);
    // Raises the satiety with the clock until the token is cancelled (seen at a clock change).
    [[nodiscard]] eng::async::Task<> Meal(eng::async::CancellationToken token);
    void Log(std::string message) override { BaseBehaviour::Log(std::move(message)); }

private:
    eng::async::Task<> Eat(eng::async::CancellationToken token);
    void EndOnStop();
    void FileSatiety(float value) const;
    [[nodiscard]] float Satiety() const;

    std::shared_ptr<IBehaviourContext> _behaviourContext;
    AIMoveState _moveToNeededPositionState;
    IAIInterruptibleState* _currentState = nullptr;
    std::vector<std::shared_ptr<std::function<void()>>> disposeActions;
};

class AIEatControllerState final : public StateBase, public BaseBehaviour {
public:
    static constexpr const char* KitchenKey = "b736c0cb-62cd-4b61-b689-004b4c496277-[kitchen]";
    static constexpr const char* KitchenQueueKey = "kitchenColonistQueue";
    static constexpr float SatietyDelta = 0.25f;
    static constexpr double timeBetweenEats = 3.5; // hours of game time
    static constexpr eng::Vector3 KitchenPosition{21.3f, 0, -1.37f};
    static constexpr eng::Vector3 StandPosition{23.83f, 0, -0.22f};
    static constexpr float KitchenArrivalDistance = 0.05f;

    AIEatControllerState(std::shared_ptr<IBehaviourContext> context, int64_t colonistId,
                         bool isInterruptible);
    ~AIEatControllerState() override;

    [[nodiscard]] eng::async::Task<bool> GetResult() override;
    void Reset(eng::async::CancellationToken token) override;
    void Stop() override;
    void Log(std::string message) override { BaseBehaviour::Log(std::move(message)); }

    [[nodiscard]] static eng::Vector3 GetKitchenPosition(const ColonistsEntity&) { return KitchenPosition; }

private:
    enum class Run { Going, Refused, Meal };

    eng::async::Task<> EatSequence(eng::async::CancellationToken ct);
    [[nodiscard]] bool IsInterrupted(const eng::async::CancellationToken& ct) const {
        return _token.IsCancellationRequested() || ct.IsCancellationRequested();
    }
    void InterruptState() { Stop(); }
    void Exit();
    void FilePenalty() const;
    void RenewStop();

    std::shared_ptr<IBehaviourContext> _behaviourContext;
    std::shared_ptr<IAIState<bool>> _currentState;
    eng::async::CancellationTokenSource _stopCTS;
    Run _run = Run::Going;
    bool _penaltyFiledThisPhase = false;
    eng::rx::CompositeDisposable _phaseWatch;
};

} // namespace game
