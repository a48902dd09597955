#pragma once
// The roles of an agent's behaviour state. A state is an IBehaviourState (a name, and disposable:
// the machine disposes what is registered with it) and plays any of the other roles; the layered
// machine resolves the roles once, when the state is registered (BehaviourCasts).
#include <memory>
#include <string>
#include <utility>

#include "engine/rx/Disposable.h"

namespace game {

// Whether a behaviour should run now.
class IBehaviourCheckTrigger {
public:
    virtual ~IBehaviourCheckTrigger() = default;
    [[nodiscard]] virtual bool ShouldProcessState() = 0;
};

class IBehaviourState : public eng::rx::IDisposable {
public:
    [[nodiscard]] virtual std::string Name() const = 0;
};

// Told when it becomes the running behaviour and when it stops being it.
class IEnterState {
public:
    virtual ~IEnterState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

// Does its work each step while it runs; false when the work is done.
class IExecutableState {
public:
    virtual ~IExecutableState() = default;
    [[nodiscard]] virtual bool Process(float deltaTime) = 0;
};

// Draws its debug figures.
class IGizmosableState {
public:
    virtual ~IGizmosableState() = default;
    virtual void OnDrawGizmos() = 0;
};

// A behaviour as it is registered: when to run it, and the state that runs.
using TriggeredState = std::pair<std::shared_ptr<IBehaviourCheckTrigger>, std::shared_ptr<IBehaviourState>>;

} // namespace game
