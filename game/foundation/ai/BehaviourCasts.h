/*
 * Wraps a behaviour state so that its optional roles are found by dynamic cast once, at
 * construction, and later read as plain pointers. ExecuteData pairs such a wrapper with a trigger,
 * and SortedElement attaches a priority to any kind of data.
 */
#pragma once
// A registered behaviour with its roles resolved once, and the records the layered machine keeps
// it in.
#include <memory>
#include <utility>

#include "game/foundation/ai/BehaviourStates.h"

namespace game {

class BehaviourCasts {
public:
    // The casts read _behaviourState, not the parameter, which is empty after the move. This
    // relies on _behaviourState being declared before the role pointers, since members are
    // initialised in declaration order. A null state leaves every role null.
    BehaviourCasts(int executablePriority, std::shared_ptr<IBehaviourState> state)
        : _executablePriority(executablePriority), _behaviourState(std::move(state)),
          _executableState(std::dynamic_pointer_cast<IExecutableState>(_behaviourState)),
          _enterState(std::dynamic_pointer_cast<IEnterState>(_behaviourState)),
          _gizmosableState(std::dynamic_pointer_cast<IGizmosableState>(_behaviourState)) {}

    [[nodiscard]] int ExecutablePriority() const { return _executablePriority; }
    // The pointer is borrowed, as are those of the role getters below; this object keeps the state
    // alive only as long as it lives itself.
    [[nodiscard]] IBehaviourState* BehaviourState() const { return _behaviourState.get(); }
    // The state in each role; null when it does not play it.
    [[nodiscard]] IExecutableState* ExecutableState() const { return _executableState.get(); }
    [[nodiscard]] IEnterState* EnterState() const { return _enterState.get(); }
    [[nodiscard]] IGizmosableState* GizmosableState() const { return _gizmosableState.get(); }
    [[nodiscard]] bool IsExecutableState() const { return _executableState != nullptr; }
    [[nodiscard]] bool IsEnterableState() const { return _enterState != nullptr; }
    [[nodiscard]] bool IsGizmosDawState() const { return _gizmosableState != nullptr; }

private:
    int _executablePriority;
    std::shared_ptr<IBehaviourState> _behaviourState;
    // Each role pointer shares ownership with _behaviourState, so all of them refer to one state
    // object.
    std::shared_ptr<IExecutableState> _executableState;
    std::shared_ptr<IEnterState> _enterState;
    std::shared_ptr<IGizmosableState> _gizmosableState;
};

struct ExecuteData {
    std::shared_ptr<IBehaviourCheckTrigger> ExecuteTrigger;
    std::shared_ptr<BehaviourCasts> Handler;
};

// Only carries the priority; it defines no comparison, so the code that holds the elements decides
// their order.
template <class T> struct SortedElement {
    SortedElement(int priority, T data) : Priority(priority), Data(std::move(data)) {}
    int Priority;
    T Data;
};

} // namespace game
