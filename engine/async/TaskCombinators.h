#pragma once
// WhenAny and WhenAll over tasks (and frame waits, which start when passed).
//
// - WhenAny(a, b, ...): the index of the first to finish. If that one faulted or was cancelled,
//   WhenAny ends the same way. The others keep running; finishing later does nothing.
// - WhenAll(a, b, ...): completes when all have succeeded; ends at the first failure or
//   cancellation among them, with it (the rest keep running).
// Nothing is cancelled on the losers' behalf: give them a token and cancel it if they must stop.
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/async/FrameWaits.h"
#include "engine/async/Task.h"

namespace eng::async {

namespace detail {
template <typename T> Task<T> AsTask(const Task<T>& task) { return task; }
inline Task<> AsTask(const FrameWait& wait) { return wait; }

template <typename T>
void AttachWhenAny(const Task<T>& task, size_t index, const std::shared_ptr<TaskState<size_t>>& result) {
    if (!task.State()) {
        result->TrySetResult(index);
        return;
    }
    task.State()->AddCallback([result, index](const TaskStateBase& state) {
        if (state.Status() == TaskStatus::Succeeded)
            result->TrySetResult(index);
        else
            result->TryFail(state.Exception());
    });
}

struct WhenAllState {
    std::shared_ptr<TaskState<void>> result = std::make_shared<TaskState<void>>();
    size_t remaining = 0;
};

template <typename T> void AttachWhenAll(const Task<T>& task, const std::shared_ptr<WhenAllState>& all) {
    auto done = [all](const TaskStateBase* state) {
        if (state && state->Status() != TaskStatus::Succeeded) {
            all->result->TryFail(state->Exception());
            return;
        }
        if (--all->remaining == 0) all->result->TrySucceed();
    };
    if (!task.State()) {
        done(nullptr);
        return;
    }
    task.State()->AddCallback([done](const TaskStateBase& state) { done(&state); });
}
} // namespace detail

template <typename... Tasks> [[nodiscard]] Task<size_t> WhenAny(const Tasks&... tasks) {
    static_assert(sizeof...(Tasks) > 0, "WhenAny needs at least one task");
    auto result = std::make_shared<detail::TaskState<size_t>>();
    size_t index = 0;
    (detail::AttachWhenAny(detail::AsTask(tasks), index++, result), ...);
    return Task<size_t>(result);
}

template <typename T> [[nodiscard]] Task<size_t> WhenAny(const std::vector<Task<T>>& tasks) {
    if (tasks.empty())
        return Task<size_t>::FromException(
            std::make_exception_ptr(std::invalid_argument("WhenAny of no tasks")));
    auto result = std::make_shared<detail::TaskState<size_t>>();
    for (size_t i = 0; i < tasks.size(); ++i)
        detail::AttachWhenAny(tasks[i], i, result);
    return Task<size_t>(result);
}

template <typename... Tasks> [[nodiscard]] Task<> WhenAll(const Tasks&... tasks) {
    auto all = std::make_shared<detail::WhenAllState>();
    all->remaining = sizeof...(Tasks) + 1;
    (detail::AttachWhenAll(detail::AsTask(tasks), all), ...);
    // The extra count keeps the task pending until every task is attached.
    detail::AttachWhenAll(Task<>(), all);
    return Task<>(all->result);
}

template <typename T> [[nodiscard]] Task<> WhenAll(const std::vector<Task<T>>& tasks) {
    auto all = std::make_shared<detail::WhenAllState>();
    all->remaining = tasks.size() + 1;
    for (const auto& task : tasks)
        detail::AttachWhenAll(task, all);
    detail::AttachWhenAll(Task<>(), all);
    return Task<>(all->result);
}

} // namespace eng::async
