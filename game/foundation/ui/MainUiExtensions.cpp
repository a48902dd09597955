/*
 * Keeps the open hide handles as numbers in a shared State, which the handles reach only weakly.
 * Hide, release and ForceShow alter the set, then call Handle to compare it with the last state.
 */
#include "game/foundation/ui/MainUiExtensions.h"

#include <utility>

namespace game {

MainUiSwitch::MainUiSwitch(std::shared_ptr<IMainUiVisibilityTarget> target)
    : _state(std::make_shared<State>()) {
    _state->target = std::move(target);
}

eng::rx::Subscription MainUiSwitch::Hide() {
    // Numbers only grow, so a handle cleared by ForceShow cannot release a later one.
    const uint64_t handler = _state->nextHandler++;
    _state->handlers.insert(handler);
    _state->Handle();
    // The handle outlives neither the switch's state nor a ForceShow: it releases only its own entry.
    return eng::rx::Disposable::Create([weak = std::weak_ptr<State>(_state), handler] {
        const auto state = weak.lock();
        if (!state || state->handlers.erase(handler) == 0) return;
        state->Handle();
    });
}

void MainUiSwitch::ForceShow() {
    _state->handlers.clear();
    _state->Handle();
}

void MainUiSwitch::State::Handle() {
    const bool shouldShow = handlers.empty();
    if (shouldShow == isShowed) return;
    // Stored before the target is told, so a call back into the switch sees the new state.
    isShowed = shouldShow;
    if (target) target->SetShown(isShowed);
}

MainUiSwitch& MainUiExtensions::Switch() {
    static MainUiSwitch instance;
    return instance;
}

} // namespace game
