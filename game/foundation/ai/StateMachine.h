#pragma once
// An agent's layered behaviour machine: one SubStateMachine per layer, each with its own running
// behaviour. Layers step in the order in which they were first given a behaviour.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/ai/IAiStateMachine.h"
#include "game/foundation/ai/SubStateMachine.h"

namespace game {

class StateMachine final : public IAiStateMachine {
public:
    // "{layer} : {name}\n" for each layer, e.g. "0 : Walk\n1 : \n" (layer 1 idle).
    [[nodiscard]] std::string ActualStateName() const override;
    // Steps every layer.
    void OnTick(float deltaTime) override;
    // As PutAction(layer, priority, priority, data).
    void PutAction(int16_t layer, int priority, TriggeredState data) override;
    // Registers the behaviour in the layer, creating the layer on first use.
    void PutAction(int16_t layer, int selectionPriority, int executablePriority, TriggeredState data);

    void DrawGizmos();
    // Disposes every layer (and with it every registered state), then forgets the layers.
    void Dispose() override;

private:
    SubStateMachine& Layer(int16_t layer);

    std::vector<std::pair<int16_t, std::unique_ptr<SubStateMachine>>> _states;
};

} // namespace game
