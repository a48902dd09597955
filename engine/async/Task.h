#pragma once
// Task<T>: the engine's coroutine type (C++20), one thread.
//
//   Task<int> CountCoins(CancellationToken token) {
//       co_await Delay(0.5, TimeKind::Scaled, token);
//       co_return 3;
//   }
//
// - Eager: the body runs at once when called, up to its first real suspension.
// - A Task is a shared handle to the result: copy it freely, await it from several flows, or poll
//   IsCompleted()/IsFaulted()/IsCanceled(). Dropping every copy does not stop the flow.
// - Awaiting a completed task does not suspend. When a task completes, its awaiters resume at once,
//   inside the completing call, in the order they started to wait.
// - A body that throws ends the task faulted; one that throws OperationCanceled ends it cancelled.
//   Awaiting rethrows either.
// - A default-constructed Task is already completed (with T{} for a result).
// - A task whose producer (a TaskCompletionSource, a source that never emits) goes away without
//   completing it never completes; flows awaiting it stay suspended until their App is destroyed.
// - Every coroutine frame belongs to the App alive when it started; destroying the App destroys
//   the frames still suspended (their destructors run, nothing resumes), so nothing leaks.
//
// Writing a custom awaiter that stores a coroutine handle: remove the handle from wherever it is
// stored in the awaiter's destructor, since a frame may be destroyed while suspended (App teardown).
//
// GCC 12 rules: no capturing lambdas that are coroutines; no co_await inside ?:, initializer lists
// or argument lists; pass strings and other owned values by value. And no lambda or brace-initialised
// temporary inside a co_await expression (GCC 12 destroys it twice): build the awaitable in a local
// first, as in `auto wait = WaitUntil([this] { return _ready; }, token); co_await wait;`.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/FramePool.h"
#include "engine/async/OperationCanceled.h"

namespace eng::async {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

template <typename T = void> class Task;

namespace detail {

// Shared completion state of a task: status, failure and the continuations to run on completion.
// Always owned by shared_ptr (make_shared).
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase() = default;

    [[nodiscard]] TaskStatus Status() const { return _status; }
    [[nodiscard]] bool IsPending() const { return _status == TaskStatus::Pending; }
    [[nodiscard]] const std::exception_ptr& Exception() const { return _exception; }

    // A suspended coroutine to resume on completion (only while pending).
    void AddWaiter(std::coroutine_handle<> waiter);
    // Forgets a waiter that will not be resumed (its frame is going away).
    void RemoveWaiter(std::coroutine_handle<> waiter) noexcept;
    // Runs callback with this state on completion; at once when already completed. A callback must
    // not hold the state itself strongly (a task that never completes would keep itself alive).
    void AddCallback(std::function<void(const TaskStateBase&)> callback);

    // First completion wins; each returns false when the task already completed.
    bool TrySucceed();
    // OperationCanceled (or a type derived from it) ends the task cancelled, anything else faulted.
    bool TryFail(std::exception_ptr exception);
    bool TryCancel();

    // Throws the stored failure, if any.
    void RethrowIfFailed() const;

private:
    struct Continuation {
        std::coroutine_handle<> waiter;
        std::function<void(const TaskStateBase&)> callback;
        [[nodiscard]] bool Empty() const { return !waiter && !callback; }
    };
    bool Finish(TaskStatus status, std::exception_ptr exception);
    void Append(Continuation continuation);
    // The first of the rest moves up into the inline place.
    void PromoteNext();

    TaskStatus _status = TaskStatus::Pending;
    std::exception_ptr _exception;
    // The continuations in the order they came: the first inline (most tasks have one awaiter, and
    // then nothing is allocated for it), the rest after it. _first is empty only when _more is.
    Continuation _first;
    std::vector<Continuation> _more;
};

template <typename T> class TaskState final : public TaskStateBase {
public:
    bool TrySetResult(T value) {
        if (!IsPending()) return false;
        result.emplace(std::move(value));
        return TrySucceed();
    }
    std::optional<T> result;
};

template <> class TaskState<void> final : public TaskStateBase {
public:
    bool TrySetResult() { return TrySucceed(); }
};

// Every Task coroutine frame is listed with the scheduler of the App alive when it started, which
// destroys the frames still suspended when the App goes away.
struct FrameNode {
    FrameNode* prev = nullptr;
    FrameNode* next = nullptr;
    void* owner = nullptr;
    std::coroutine_handle<> handle;
};
void TrackFrame(FrameNode& node, std::coroutine_handle<> handle) noexcept;
void UntrackFrame(FrameNode& node) noexcept;

class TaskPromiseBase {
public:
    TaskPromiseBase() = default;
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;
    ~TaskPromiseBase() { UntrackFrame(_node); }

    // Frames come from the engine's frame pool (engine/async/FramePool.h).
    static void* operator new(std::size_t size) { return AllocateFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeFrame(frame, size); }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _exception = std::current_exception(); }

    // The scheduler that destroys this frame if it is still suspended when its App goes away (null
    // when the flow started with no App alive).
    [[nodiscard]] void* Owner() const noexcept { return _node.owner; }

protected:
    FrameNode _node;
    std::exception_ptr _exception;
};

// At the end of the body: free the frame first, then complete the task, so that awaiters resumed
// from the completion find the frame gone and its locals destroyed.
template <typename Promise> struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    void await_suspend(std::coroutine_handle<Promise> handle) noexcept {
        auto state = std::move(handle.promise()._state);
        auto exception = std::move(handle.promise()._exception);
        handle.destroy();
        if (exception)
            state->TryFail(std::move(exception));
        else
            state->TrySucceed();
    }
    void await_resume() noexcept {}
};

template <typename T> class TaskPromise final : public TaskPromiseBase {
public:
    Task<T> get_return_object();
    FinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    template <typename U>
    requires std::is_convertible_v<U&&, T>
    void return_value(U&& value) { _state->result.emplace(std::forward<U>(value)); }

private:
    friend struct FinalAwaiter<TaskPromise>;
    std::shared_ptr<TaskState<T>> _state = std::make_shared<TaskState<T>>();
};

template <> class TaskPromise<void> final : public TaskPromiseBase {
public:
    Task<void> get_return_object();
    FinalAwaiter<TaskPromise> final_suspend() noexcept { return {}; }
    void return_void() noexcept {}

private:
    friend struct FinalAwaiter<TaskPromise>;
    std::shared_ptr<TaskState<void>> _state = std::make_shared<TaskState<void>>();
};

template <typename T> class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() {
        if (_waiter && _state) _state->RemoveWaiter(_waiter);
    }

    [[nodiscard]] bool await_ready() const noexcept { return !_state || !_state->IsPending(); }
    void await_suspend(std::coroutine_handle<> waiter) {
        _waiter = waiter;
        _state->AddWaiter(waiter);
    }
    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            if (_state) _state->RethrowIfFailed();
        } else {
            if (!_state) return T{};
            _state->RethrowIfFailed();
            return *_state->result;
        }
    }

private:
    std::shared_ptr<TaskState<T>> _state;
    std::coroutine_handle<> _waiter;
};

} // namespace detail

template <typename T> class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using ValueType = T;

    // Already completed (with T{} as the result).
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    template <typename U = T>
    requires(!std::is_void_v<U>) [[nodiscard]] static Task FromResult(U value) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TrySetResult(std::move(value));
        return Task(std::move(state));
    }
    [[nodiscard]] static Task Completed() { return Task(); }
    [[nodiscard]] static Task Canceled() {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TryCancel();
        return Task(std::move(state));
    }
    [[nodiscard]] static Task FromException(std::exception_ptr exception) {
        auto state = std::make_shared<detail::TaskState<T>>();
        state->TryFail(std::move(exception));
        return Task(std::move(state));
    }

    [[nodiscard]] TaskStatus Status() const { return _state ? _state->Status() : TaskStatus::Succeeded; }
    [[nodiscard]] bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    [[nodiscard]] bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    [[nodiscard]] bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    [[nodiscard]] bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The failure of a faulted or cancelled task, null otherwise.
    [[nodiscard]] std::exception_ptr Exception() const { return _state ? _state->Exception() : nullptr; }

    // The result of a task that succeeded; rethrows the failure of one that did not; throws
    // std::logic_error while pending.
    template <typename U = T>
    requires(!std::is_void_v<U>) [[nodiscard]] const U& Result() const {
        if (!_state) {
            static const U defaultValue{};
            return defaultValue;
        }
        if (_state->IsPending()) throw std::logic_error("Task.Result read before the task completed");
        _state->RethrowIfFailed();
        return *_state->result;
    }

    // Runs callback once when the task completes (at once when it already has). Capturing a copy of
    // this task in the callback keeps the task alive until it completes.
    void OnCompleted(std::function<void()> callback) const {
        if (!_state) {
            callback();
            return;
        }
        _state->AddCallback([callback = std::move(callback)](const detail::TaskStateBase&) { callback(); });
    }

    // The shared state (null for a default task); for engine combinators and awaiters.
    [[nodiscard]] const std::shared_ptr<detail::TaskState<T>>& State() const { return _state; }

    detail::TaskAwaiter<T> operator co_await() const noexcept { return detail::TaskAwaiter<T>(_state); }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

template <typename T> Task<T> detail::TaskPromise<T>::get_return_object() {
    TrackFrame(_node, std::coroutine_handle<TaskPromise>::from_promise(*this));
    return Task<T>(_state);
}

inline Task<void> detail::TaskPromise<void>::get_return_object() {
    TrackFrame(_node, std::coroutine_handle<TaskPromise>::from_promise(*this));
    return Task<void>(_state);
}

namespace detail {
void LogForgottenFailure(const std::exception_ptr& exception);
}

// Runs a flow nobody awaits: when it faults, its exception is written as one error line
// (Log::Exception). A flow that ends cancelled is not logged.
template <typename T> void Forget(Task<T> task) {
    if (!task.State()) return;
    task.State()->AddCallback([](const detail::TaskStateBase& state) {
        if (state.Status() == TaskStatus::Faulted) detail::LogForgottenFailure(state.Exception());
    });
}

} // namespace eng::async
