#pragma once
// One layer of an agent's behaviour machine: at most one running behaviour, chosen each step among
// the registered ones.
//
// A step (Process) walks the behaviours from the highest selection priority down:
// - while a behaviour runs, a candidate whose executable priority is not greater than the running
//   one's is passed over without asking its trigger;
// - the running behaviour whose trigger turned false is stopped (Exit) and the walk goes on, so a
//   later candidate may start in the same step;
// - the first other candidate whose trigger holds stops the running one, starts (Enter) and ends
//   the walk.
// Then the running behaviour, if it has work, does it; work that reports false stops it.
// So a running behaviour is pre-empted only by a strictly higher executable priority.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/foundation/ai/BehaviourCasts.h"
#include "game/foundation/ai/IAiStateMachine.h"

namespace game {

class SubStateMachine final : public IAiStateMachine {
public:
    // The running state's Name, or the empty string.
    [[nodiscard]] std::string ActualStateName() const override;
    void OnTick(float deltaTime) override { Process(deltaTime); }
    // The layer is ignored: this is one layer.
    void PutAction(int16_t layer, int priority, TriggeredState data) override;
    // Keeps the behaviours in descending selection priority; equal priorities stay in the order
    // they were put. A missing trigger or state is refused with an error line.
    void PutAction(int selectionPriority, int executablePriority, TriggeredState data);

    void Process(float deltaTime);
    void DrawGizmos();
    // Disposes every registered state (without Exit) and forgets them.
    void Dispose() override;

private:
    void StopActual();

    std::shared_ptr<BehaviourCasts> _actualBehaviour;
    std::vector<SortedElement<ExecuteData>> _states;
};

} // namespace game
