/*
 * Spreads one agent's behaviours over layers, where each layer is a SubStateMachine that picks and
 * runs its own behaviour. PutAction finds or creates the layer and hands the behaviour on;
 * ticking, drawing and disposing walk the layers in creation order. Layers share no priorities, so
 * a behaviour in one never pre-empts one in another.
 */
#include "game/foundation/ai/StateMachine.h"

#include "engine/core/Format.h"

namespace game {

std::string StateMachine::ActualStateName() const {
    std::string text;
    for (const auto& [layer, machine] : _states)
        text += eng::Format("{0} : {1}\n", static_cast<int>(layer), machine->ActualStateName());
    return text;
}

void StateMachine::OnTick(float deltaTime) {
    // By index: a state may register a behaviour in a new layer while it runs.
    for (size_t i = 0; i < _states.size(); ++i)
        _states[i].second->Process(deltaTime);
}

void StateMachine::PutAction(int16_t layer, int priority, TriggeredState data) {
    PutAction(layer, priority, priority, std::move(data));
}

void StateMachine::PutAction(int16_t layer, int selectionPriority, int executablePriority,
                             TriggeredState data) {
    Layer(layer).PutAction(selectionPriority, executablePriority, std::move(data));
}

void StateMachine::DrawGizmos() {
    for (const auto& entry : _states)
        entry.second->DrawGizmos();
}

void StateMachine::Dispose() {
    for (const auto& entry : _states)
        entry.second->Dispose();
    _states.clear();
}

// A linear search by number; a new layer goes to the end. The reference stays good when the vector
// grows, because the machine itself lives on the heap.
SubStateMachine& StateMachine::Layer(int16_t layer) {
    for (const auto& [number, machine] : _states)
        if (number == layer) return *machine;
    _states.emplace_back(layer, std::make_unique<SubStateMachine>());
    return *_states.back().second;
}

} // namespace game
