#pragma once
// A task completed by hand. A shared handle: copies complete the same task.
//
// The first completion wins (TrySetResult, TrySetCanceled, TrySetException return false once the
// task has completed). Completing resumes the flows awaiting GetTask() at once, inside the
// completing call, before it returns. A source dropped without being completed leaves its task
// pending for good (see Task.h).
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/async/Task.h"

namespace eng::async {

template <typename T = void> class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}

    [[nodiscard]] Task<T> GetTask() const { return Task<T>(_state); }
    [[nodiscard]] bool IsCompleted() const { return !_state->IsPending(); }

    template <typename U = T>
    requires(!std::is_void_v<U>) bool TrySetResult(U value) { return _state->TrySetResult(std::move(value)); }
    template <typename U = T>
    requires std::is_void_v<U>
    bool TrySetResult() { return _state->TrySetResult(); }
    // The awaiters get OperationCanceled.
    bool TrySetCanceled() { return _state->TryCancel(); }
    // An OperationCanceled exception ends the task cancelled, any other faulted.
    bool TrySetException(std::exception_ptr exception) { return _state->TryFail(std::move(exception)); }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

} // namespace eng::async
