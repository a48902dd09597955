/*
 * Lets callers switch states by class at compile time while implementations do the switching at
 * run time. A member template cannot be virtual, so the two Enter templates check the types, turn
 * the class into a StateClass value and pass it to the protected virtual methods.
 */
#pragma once
// Switching the states of a typed state machine by naming their class (see StateMachine.h).
#include <functional>
#include <type_traits>

#include "game/foundation/ai/fsm/IState.h"
#include "game/foundation/ai/fsm/StateClass.h"

namespace game::fsm {

template <class T> class IStateMachine {
    static_assert(std::is_base_of_v<IState, T>, "the machine's state type derives from IState");

public:
    virtual ~IStateMachine() = default;

    template <class TState> void Enter() {
        static_assert(std::is_base_of_v<T, TState>, "the state class must be one of the machine's states");
        EnterClass(StateClass<T>::template Of<TState>());
    }

    template <class TState, class TPayload> void Enter(const TPayload& payload) {
        static_assert(std::is_base_of_v<T, TState>, "the state class must be one of the machine's states");
        static_assert(std::is_base_of_v<IPayloadableState<TPayload>, TState>,
                      "the state class does not take this payload");
        static_assert(std::is_base_of_v<IStatePayload, TPayload>,
                      "a payload type derives from IStatePayload");
        // The payload is captured by reference, so an implementation must call the function before
        // it returns and not store it. An object that is not a TState is left unconfigured.
        EnterClassWithPayload(StateClass<T>::template Of<TState>(), [&payload](T& state) {
            if (auto* configurable = dynamic_cast<TState*>(&state)) configurable->Configure(payload);
        });
    }

protected:
    virtual void EnterClass(const StateClass<T>& stateClass) = 0;
    virtual void EnterClassWithPayload(const StateClass<T>& stateClass,
                                       const std::function<void(T&)>& configure) = 0;
};

} // namespace game::fsm
