#pragma once
// The roles of a state of the typed state machine (StateMachine.h): entered and exited, optionally
// processed, and optionally configured with a payload before it is entered.
#include <type_traits>

namespace game::fsm {

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

class IProcessableState {
public:
    virtual ~IProcessableState() = default;
    virtual void Process() = 0;
};

// Marks the types that may be handed to a state as its payload.
class IStatePayload {
public:
    virtual ~IStatePayload() = default;
};

template <class TPayload> class IPayloadableState {
    static_assert(std::is_base_of_v<IStatePayload, TPayload>, "a payload type derives from IStatePayload");

public:
    virtual ~IPayloadableState() = default;
    virtual void Configure(const TPayload& payload) = 0;
};

template <class T> class IStateMachineTickable {
    static_assert(std::is_base_of_v<IState, T>, "the machine's state type derives from IState");

public:
    virtual ~IStateMachineTickable() = default;
    virtual void Tick() = 0;
};

} // namespace game::fsm
