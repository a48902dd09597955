/*
 * Both overloads await inside a try, so only OperationCanceled becomes false; any other exception
 * leaves the body and faults the returned task.
 */
#include "engine/async/SuppressCancel.h"

namespace eng::async {

Task<bool> SuppressCancel(FrameWait wait) {
    bool completed = true;
    try {
        co_await wait;
    } catch (const OperationCanceled&) {
        completed = false;
    }
    co_return completed;
}

Task<bool> SuppressCancel(Task<> task) {
    bool completed = true;
    try {
        co_await task;
    } catch (const OperationCanceled&) {
        completed = false;
    }
    co_return completed;
}

} // namespace eng::async
