#include "engine/async/CancellationToken.h"

#include <algorithm>

#include "engine/async/OperationCanceled.h"
#include "engine/core/Log.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"

namespace eng::async {

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

namespace {

void RemoveCallback(detail::CancellationState& state, uint64_t id) noexcept {
    auto& callbacks = state.callbacks;
    const auto it = std::find_if(callbacks.begin(), callbacks.end(),
                                 [id](const detail::CancellationState::Callback& c) { return c.id == id; });
    if (it != callbacks.end()) callbacks.erase(it);
}

} // namespace

void CancellationRegistration::Unregister() noexcept {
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
    _state->canceled = true;
    // Keep the state alive while callbacks run: one of them may drop the last handle to this source.
    const auto keep = _state;
    while (!keep->callbacks.empty()) {
        auto callback = std::move(keep->callbacks.front().fn);
        keep->callbacks.erase(keep->callbacks.begin());
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Exception(e, "Cancellation callback");
        } catch (...) {
            Log::Error("Cancellation callback threw a non-standard exception");
        }
    }
}

void CancellationTokenSource::Dispose() {
    if (_state->disposed) return;
    _state->disposed = true;
    Cancel();
}

CancellationTokenSource& CancellationTokenSource::AddTo(rx::CompositeDisposable& group) {
    std::weak_ptr<detail::CancellationState> weak = _state;
    group.Add(rx::Disposable::Create([weak] {
        const auto state = weak.lock();
        if (!state) return;
        CancellationTokenSource(state).Dispose();
    }));
    return *this;
}

} // namespace eng::async
