/*
 * Runs one layer: PutAction keeps a list sorted by selection priority, and Process walks it to
 * choose the running behaviour and then lets that behaviour work. Selection priority decides who
 * is asked first, while executable priority, kept in the casts, decides who may interrupt.
 * Starting, stopping and working all go through the one shared pointer to the running behaviour.
 */
#include "game/foundation/ai/SubStateMachine.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace game {

std::string SubStateMachine::ActualStateName() const {
    if (!_actualBehaviour) return {};
    return _actualBehaviour->BehaviourState()->Name();
}

void SubStateMachine::PutAction(int16_t /*layer*/, int priority, TriggeredState data) {
    PutAction(priority, priority, std::move(data));
}

void SubStateMachine::PutAction(int selectionPriority, int executablePriority, TriggeredState data) {
    auto [trigger, state] = std::move(data);
    if (!trigger || !state) {
        eng::Log::Error("SubStateMachine.PutAction: a behaviour needs a trigger and a state");
        return;
    }
    auto casts = std::make_shared<BehaviourCasts>(executablePriority, std::move(state));
    _states.emplace_back(selectionPriority, ExecuteData{std::move(trigger), std::move(casts)});
    // The sort must be stable to keep ties in order: putting A with 5, B with 1 and C with 5 gives
    // A, C, B.
    std::stable_sort(_states.begin(), _states.end(),
                     [](const SortedElement<ExecuteData>& a, const SortedElement<ExecuteData>& b) {
                         return a.Priority > b.Priority;
                     });
}

void SubStateMachine::Process(float deltaTime) {
    // By index, holding each candidate: a trigger or a state may register behaviours while the
    // walk runs.
    for (size_t i = 0; i < _states.size(); ++i) {
        // Copies, not references: a registration made by the trigger can reallocate or reorder the
        // list.
        const std::shared_ptr<BehaviourCasts> candidate = _states[i].Data.Handler;
        const std::shared_ptr<IBehaviourCheckTrigger> trigger = _states[i].Data.ExecuteTrigger;
        const bool isActual = candidate == _actualBehaviour;
        // With 5 running, a candidate of 5 is skipped and one of 6 is asked.
        if (_actualBehaviour && !isActual &&
            candidate->ExecutablePriority() <= _actualBehaviour->ExecutablePriority())
            continue;
        const bool shouldProcess = trigger->ShouldProcessState();
        if (isActual && !shouldProcess) {
            // Candidates passed over earlier in this walk are not asked again until the next step.
            StopActual();
            continue;
        }
        if (!isActual && shouldProcess) {
            StopActual();
            _actualBehaviour = candidate;
            if (IEnterState* enter = candidate->EnterState()) enter->Enter();
            break;
        }
    }
    // Held: the work may stop the machine itself.
    const std::shared_ptr<BehaviourCasts> actual = _actualBehaviour;
    if (!actual) return;
    if (IExecutableState* executable = actual->ExecutableState()) {
        // The second test matters when the work has already disposed the machine: nothing is
        // running then, so no Exit follows.
        if (!executable->Process(deltaTime) && _actualBehaviour == actual) StopActual();
    }
}

void SubStateMachine::StopActual() {
    // Cleared before Exit runs, so a nested stop finds nothing and Exit is not called twice.
    const std::shared_ptr<BehaviourCasts> stopped = std::exchange(_actualBehaviour, nullptr);
    if (!stopped) return;
    if (IEnterState* enter = stopped->EnterState()) enter->Exit();
}

void SubStateMachine::DrawGizmos() {
    if (!_actualBehaviour) return;
    if (IGizmosableState* gizmos = _actualBehaviour->GizmosableState()) gizmos->OnDrawGizmos();
}

void SubStateMachine::Dispose() {
    // The list is taken out first, so a state that disposes the machine again from its own Dispose
    // meets an empty one.
    const std::vector<SortedElement<ExecuteData>> registered = std::move(_states);
    _states.clear();
    _actualBehaviour = nullptr;
    for (const SortedElement<ExecuteData>& element : registered)
        element.Data.Handler->BehaviourState()->Dispose();
}

} // namespace game
