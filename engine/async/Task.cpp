#include "engine/async/Task.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng::async::detail {

void TaskStateBase::AddWaiter(std::coroutine_handle<> waiter) { _continuations.push_back({waiter, {}}); }

void TaskStateBase::RemoveWaiter(std::coroutine_handle<> waiter) noexcept {
    const auto it = std::find_if(_continuations.begin(), _continuations.end(),
                                 [waiter](const Continuation& c) { return c.waiter == waiter; });
    if (it != _continuations.end()) _continuations.erase(it);
}

void TaskStateBase::AddCallback(std::function<void(const TaskStateBase&)> callback) {
    if (!IsPending()) {
        callback(*this);
        return;
    }
    _continuations.push_back({{}, std::move(callback)});
}

bool TaskStateBase::TrySucceed() { return Finish(TaskStatus::Succeeded, nullptr); }

bool TaskStateBase::TryCancel() {
    return Finish(TaskStatus::Canceled, std::make_exception_ptr(OperationCanceled()));
}

bool TaskStateBase::TryFail(std::exception_ptr exception) {
    if (!exception) return TryCancel();
    TaskStatus status = TaskStatus::Faulted;
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCanceled&) {
        status = TaskStatus::Canceled;
    } catch (...) {
    }
    return Finish(status, std::move(exception));
}

void TaskStateBase::RethrowIfFailed() const {
    if (_exception) std::rethrow_exception(_exception);
}

bool TaskStateBase::Finish(TaskStatus status, std::exception_ptr exception) {
    if (!IsPending()) return false;
    _status = status;
    _exception = std::move(exception);
    // A resumed flow may drop the last handle to this task (its completion source, its awaiter).
    const auto keepAlive = weak_from_this().lock();
    // One at a time from the front: a resumed flow may drop a later waiter (its frame destroyed), and
    // that waiter must then be gone from the list rather than resumed.
    while (!_continuations.empty()) {
        Continuation next = std::move(_continuations.front());
        _continuations.erase(_continuations.begin());
        if (next.waiter) {
            next.waiter.resume();
            continue;
        }
        try {
            next.callback(*this);
        } catch (const std::exception& e) {
            Log::Exception(e, "Task continuation");
        } catch (...) {
            Log::Error("Task continuation threw a non-standard exception");
        }
    }
    return true;
}

void LogForgottenFailure(const std::exception_ptr& exception) { Log::Exception(exception); }

} // namespace eng::async::detail
