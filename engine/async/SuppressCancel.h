#pragma once
// The quiet form of any cancellable wait: cancellation becomes a value instead of an exception.
//
//   const bool finished = co_await SuppressCancel(Delay(0.3, TimeKind::Scaled, token));
//   if (!finished) co_return;   // the owner cancelled
//
// SuppressCancel(wait or Task<>) gives true when it completed, false when it was cancelled;
// SuppressCancel(Task<T>) gives the result, or nullopt when cancelled. Other exceptions still
// propagate.
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/async/OperationCanceled.h"
#include "engine/async/Task.h"

namespace eng::async {

[[nodiscard]] Task<bool> SuppressCancel(FrameWait wait);
[[nodiscard]] Task<bool> SuppressCancel(Task<> task);

template <typename T>
requires(!std::is_void_v<T>) [[nodiscard]] Task<std::optional<T>> SuppressCancel(Task<T> task) {
    std::optional<T> result;
    try {
        T value = co_await task;
        result.emplace(std::move(value));
    } catch (const OperationCanceled&) {
        // Reported as nullopt.
    }
    co_return result;
}

} // namespace eng::async
