/*
 * Keeps a task's waiters and callbacks in arrival order and runs them when it completes. The Try
 * methods all end in Finish, which accepts the first completion, stores the outcome and drains the
 * list inside the completing call. A waiter must be added while the task is pending, since nothing
 * drains the list again.
 */
#include "engine/async/Task.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng::async::detail {

void TaskStateBase::Append(Continuation continuation) {
    if (_first.Empty())
        _first = std::move(continuation);
    else
        _more.push_back(std::move(continuation));
}

void TaskStateBase::PromoteNext() {
    // A moved-from handle keeps its value, so Finish relies on this reset to empty the slot. With
    // A here and B, C in _more, B moves up and C stays.
    _first = {};
    if (_more.empty()) return;
    _first = std::move(_more.front());
    _more.erase(_more.begin());
}

void TaskStateBase::AddWaiter(std::coroutine_handle<> waiter) { Append({waiter, {}}); }

void TaskStateBase::RemoveWaiter(std::coroutine_handle<> waiter) noexcept {
    if (_first.waiter == waiter && !_first.Empty()) {
        PromoteNext();
        return;
    }
    // Finding nothing is normal: TaskAwaiter's destructor also calls this after Finish has taken
    // the waiter off.
    const auto it = std::find_if(_more.begin(), _more.end(),
                                 [waiter](const Continuation& c) { return c.waiter == waiter; });
    if (it != _more.end()) _more.erase(it);
}

void TaskStateBase::AddCallback(std::function<void(const TaskStateBase&)> callback) {
    if (!IsPending()) {
        callback(*this);
        return;
    }
    Append({{}, std::move(callback)});
}

bool TaskStateBase::TrySucceed() { return Finish(TaskStatus::Succeeded, nullptr); }

bool TaskStateBase::TryCancel() {
    return Finish(TaskStatus::Canceled, std::make_exception_ptr(OperationCanceled()));
}

bool TaskStateBase::TryFail(std::exception_ptr exception) {
    if (!exception) return TryCancel();
    TaskStatus status = TaskStatus::Faulted;
    // Rethrowing reveals the stored exception's type, which picks the status.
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
    // Set before anything runs, so a continuation that tries to complete the task again gets
    // false.
    _status = status;
    _exception = std::move(exception);
    // A resumed flow may drop the last handle to this task (its completion source, its awaiter).
    const auto keepAlive = weak_from_this().lock();
    // One at a time from the front: a resumed flow may drop a later waiter (its frame destroyed), and
    // that waiter must then be gone from the list rather than resumed.
    while (!_first.Empty()) {
        Continuation next = std::move(_first);
        PromoteNext();
        if (next.waiter) {
            next.waiter.resume();
            continue;
        }
        // A throwing callback is logged here so the continuations after it still run.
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
