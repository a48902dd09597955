/*
 * Keeps the interface contexts as a stack of states, each with a flag telling whether it hides the
 * ones below. Construct schedules the map state, Enter pushes, Back pops one and Close pops down
 * to the bottom. Exits run detached through CloseAndDispose, which logs their failures. The stack
 * changes before a transition is awaited, so LastState may give a state whose OnEnter is still
 * running.
 */
#include "game/location/interface/LocationInterfaceContextHandler.h"

#include <algorithm>
#include <exception>

#include "engine/async/FrameWaits.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "game/location/interface/InterfaceStates.h"

namespace game {

void LocationInterfaceContextHandler::Construct(
    std::shared_ptr<ICameraContextSwitchController> cameraContextSwitchController) {
    _cameraContextSwitchController = std::move(cameraContextSwitchController);
    eng::async::Forget(EnterMap(this));
}

eng::async::Task<>
LocationInterfaceContextHandler::EnterMap(eng::ObjectRef<LocationInterfaceContextHandler> self) {
    co_await eng::async::NextFrame(eng::Timing::LateUpdate);
    // The handler may be destroyed during the wait, so its members are reached only after this
    // check.
    if (self == nullptr) co_return;
    eng::async::Forget(
        self->Enter(std::make_shared<DragMapInterfaceState>(self->_cameraContextSwitchController), true));
}

BaseInterfaceState* LocationInterfaceContextHandler::LastState() const {
    return _states.empty() ? nullptr : _states.back().state.get();
}

// Finds the topmost state that hides the ones below, leaving out offset states from the top. Index
// 0 is not examined, as nothing lies below it; callers turn -1 into 0 and so cover the whole
// stack.
int LocationInterfaceContextHandler::FindLastAffectedByHideIndex(int offset) const {
    for (int i = static_cast<int>(_states.size()) - 1 - offset; i > 0; --i)
        if (_states[static_cast<size_t>(i)].hidePrevious) return i;
    return -1;
}

// Shares ownership of the state, so one already popped lives until its exit ends. A failed exit
// does not prevent the disposal.
eng::async::Task<> LocationInterfaceContextHandler::CloseAndDispose(std::shared_ptr<BaseInterfaceState> state,
                                                                    bool dispose) {
    std::exception_ptr failure;
    try {
        auto exit = state->OnExit();
        co_await exit;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const auto& failed = *state;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            eng::Log::Error("Interface state {0} failed to exit: {1}", eng::TypeName(typeid(failed)),
                            e.what());
        } catch (...) {
            eng::Log::Error("Interface state {0} failed to exit", eng::TypeName(typeid(failed)));
        }
    }
    if (dispose) state->Dispose();
}

eng::async::Task<BaseInterfaceState*>
LocationInterfaceContextHandler::Enter(std::shared_ptr<BaseInterfaceState> state, bool hidePrevious) {
    if (!state) co_return nullptr;
    if (hidePrevious && !_states.empty()) {
        // Only visible states exit. With a map, a hiding state and a plain state stacked, indices
        // 1 and 2 exit, while the map was already left when index 1 entered.
        const int lowest = std::max(FindLastAffectedByHideIndex(0), 0);
        for (int i = static_cast<int>(_states.size()) - 1; i >= lowest; --i)
            eng::async::Forget(CloseAndDispose(_states[static_cast<size_t>(i)].state, false));
    }
    _states.push_back({state, hidePrevious});
    auto enter = state->OnEnter();
    co_await enter;
    co_return state.get();
}

eng::async::Task<BaseInterfaceState*> LocationInterfaceContextHandler::Back() {
    if (_states.empty()) co_return nullptr;
    if (_states.size() == 1) co_return _states.back().state.get();
    const Info popped = _states.back();
    _states.pop_back();
    eng::async::Forget(CloseAndDispose(popped.state, true));
    // Only the states the popped one had exited come back; one it did not hide was never left.
    if (popped.hidePrevious) {
        // Searched after the pop, so the range matches what the popped state had exited on
        // entering.
        const int lowest = std::max(FindLastAffectedByHideIndex(0), 0);
        for (size_t i = static_cast<size_t>(lowest); i < _states.size(); ++i)
            eng::async::Forget(_states[i].state->OnEnter());
    }
    co_return _states.back().state.get();
}

eng::async::Task<> LocationInterfaceContextHandler::Close() {
    // Becomes true once a hiding state is popped. The states under it had their exit when it
    // entered, so OnExit is not run on them again, and the bottom is re-entered only if it had
    // been left.
    bool hidingPopped = false;
    while (_states.size() >= 2) {
        const Info popped = _states.back();
        _states.pop_back();
        if (!hidingPopped) eng::async::Forget(CloseAndDispose(popped.state, true));
        if (popped.hidePrevious) hidingPopped = true;
    }
    if (!hidingPopped || _states.empty()) co_return;
    const std::shared_ptr<BaseInterfaceState> bottom = _states.front().state;
    auto enter = bottom->OnEnter();
    co_await enter;
}

} // namespace game
