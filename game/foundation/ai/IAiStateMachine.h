#pragma once
// A priority-driven behaviour machine of an agent (see StateMachine.h and SubStateMachine.h).
#include <cstdint>
#include <string>

#include "engine/rx/Disposable.h"
#include "game/foundation/ai/BehaviourStates.h"

namespace game {

class IAiStateMachine : public eng::rx::IDisposable {
public:
    // The running state's name per layer (see the implementations for the form).
    [[nodiscard]] virtual std::string ActualStateName() const = 0;
    virtual void OnTick(float deltaTime) = 0;
    // Registers a behaviour with one priority for both selection and pre-emption.
    virtual void PutAction(int16_t layer, int priority, TriggeredState data) = 0;
};

} // namespace game
