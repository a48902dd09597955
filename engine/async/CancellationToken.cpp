/*
 * Keeps the callbacks of a cancellation in one state shared by the source's copies and its tokens,
 * while registrations refer to it weakly and so never prolong its life. Registering appends under
 * a rising id, and leaving removes by that id. Cancel sets the flag first and then empties the
 * list entry by entry, so callbacks may register, unregister or cancel again while it runs.
 */
#include "engine/async/CancellationToken.h"

#include <algorithm>
#include <utility>

#include "engine/async/OperationCanceled.h"
#include "engine/core/Log.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"

namespace eng::async {

// The id left behind is 0, which keeps the moved-from object's destructor from removing the
// callback.
CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Takes out the callback held so far; once its id is overwritten, this object could no
        // longer remove it.
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

namespace {

void RemoveCallback(detail::CancellationState& state, uint64_t id) noexcept {
    auto& callbacks = state.callbacks;
    if (!callbacks.empty() && callbacks.back().id == id) {
        // The latest one: gone with the emptied ones before it.
        callbacks.pop_back();
        // With ids 1, 2 and 3, removing 2 only empties it; removing 3 then drops both and leaves
        // 1, so the last entry is normally a live one.
        while (!callbacks.empty() && !callbacks.back().fn) {
            callbacks.pop_back();
            if (state.emptied > 0) --state.emptied; // (Cancel empties what it runs without counting)
        }
        return;
    }
    const auto it = std::lower_bound(
        callbacks.begin(), callbacks.end(), id,
        [](const detail::CancellationState::Callback& c, uint64_t wanted) { return c.id < wanted; });
    // An id removed before, or already run by Cancel, ends here, so no entry is counted as emptied
    // twice.
    if (it == callbacks.end() || it->id != id || !it->fn) return;
    it->fn = nullptr;
    ++state.emptied;
    // Not while Cancel walks the list.
    if (!state.canceled && state.emptied > 16 && state.emptied * 2 > callbacks.size()) {
        // Among 40 entries the 21st emptied one leads here (42 > 40); among 20 it takes the 17th.
        // Erasing keeps the rising order that the binary search needs.
        std::erase_if(callbacks, [](const detail::CancellationState::Callback& c) { return !c.fn; });
        state.emptied = 0;
    }
}

} // namespace

void CancellationRegistration::Unregister() noexcept {
    // The fields are cleared before the callback is destroyed, so a repeated Dispose finds id 0
    // and does nothing.
    const uint64_t id = std::exchange(_id, 0);
    const auto state = _state.lock();
    _state.reset();
    if (state) RemoveCallback(*state, id);
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    const uint64_t id = RegisterById(std::move(callback));
    if (id == 0) return {};
    return CancellationRegistration(_state, id);
}

uint64_t CancellationToken::RegisterById(std::function<void()> callback) const {
    if (!_state || !callback) return 0;
    if (_state->canceled) {
        callback();
        return 0;
    }
    // Ids start at 1, which leaves 0 free to mean that there is nothing to remove.
    const uint64_t id = _state->nextId++;
    _state->callbacks.push_back({id, std::move(callback)});
    return id;
}

void CancellationToken::Unregister(uint64_t id) const noexcept {
    if (_state && id != 0) RemoveCallback(*_state, id);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceled();
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

void CancellationTokenSource::Cancel() {
    if (_state->canceled) return;
    // Set before the first callback, so a nested Cancel returns at once and RemoveCallback does
    // not close up the list under the loop.
    _state->canceled = true;
    // Keep the state alive while callbacks run: one of them may drop the last handle to this source.
    const auto keep = _state;
    // By index: a callback may take out others (emptied in place) but adds none (they run at once).
    for (size_t i = 0; i < keep->callbacks.size(); ++i) {
        // Moved out before the call, so a callback that unregisters itself does not destroy the
        // function being run.
        std::function<void()> callback = std::exchange(keep->callbacks[i].fn, nullptr);
        if (!callback) continue;
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Exception(e, "Cancellation callback");
        } catch (...) {
            Log::Error("Cancellation callback threw a non-standard exception");
        }
    }
    keep->callbacks.clear();
    keep->emptied = 0;
}

void CancellationTokenSource::Dispose() {
    if (_state->disposed) return;
    // Set before Cancel, so callbacks already see the source as disposed.
    _state->disposed = true;
    Cancel();
}

CancellationTokenSource& CancellationTokenSource::AddTo(rx::CompositeDisposable& group) {
    // The group holds the state weakly; if the handles are gone by then, there is nothing left to
    // cancel.
    std::weak_ptr<detail::CancellationState> weak = _state;
    group.Add(rx::Disposable::Create([weak] {
        const auto state = weak.lock();
        if (!state) return;
        // A temporary source around the same state acts on the original, as copies share it.
        CancellationTokenSource(state).Dispose();
    }));
    return *this;
}

} // namespace eng::async
