#pragma once
// Waits on reactive streams.
//
// - WaitTrigger(source, token): subscribes, sets a flag on every value, and polls the flag once per
//   Update pump from the coming one on; ends (normally) at the first Update after a value, so a
//   value delivered during the subscription itself (a property's current value) ends it at the
//   first frame update, and several values within one frame end it once. Cancelling the token ends
//   it at once, quietly (no exception; the caller cannot tell whether a value came). The
//   subscription is disposed when the wait ends: later values have no effect. A source that
//   completes without a value leaves it waiting until the token is cancelled.
// - FirstValue(source, token): the first value, resuming the awaiting flow synchronously inside
//   the emitting call (at once when the source emits during the subscription). Cancelling throws
//   OperationCanceled; a source that completes without a value faults the task (std::runtime_error).
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"

namespace eng::async {

namespace detail {
Task<> WaitTriggerFlag(std::shared_ptr<bool> handled, rx::Subscription subscription, CancellationToken token);

template <typename T> struct FirstValueCore {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    rx::Subscription subscription;
    CancellationRegistration registration;
};
} // namespace detail

template <typename T> Task<> WaitTrigger(const rx::IObservable<T>& source, CancellationToken token) {
    if (token.IsCancellationRequested()) return Task<>::Completed();
    auto handled = std::make_shared<bool>(false);
    rx::Subscription subscription = source.Subscribe([handled](const T&) { *handled = true; });
    return detail::WaitTriggerFlag(std::move(handled), std::move(subscription), std::move(token));
}

template <typename T> Task<T> FirstValue(const rx::IObservable<T>& source, CancellationToken token = {}) {
    if (token.IsCancellationRequested()) return Task<T>::Canceled();
    using Core = detail::FirstValueCore<T>;
    // Held by the handler in the source; the token only reaches it weakly.
    auto core = std::make_shared<Core>();
    auto subscription =
        source.Subscribe(rx::Observer<T>{[core](const T& value) {
                                             if (!core->state->IsPending()) return;
                                             core->registration.Dispose();
                                             core->subscription.Dispose();
                                             const T first = value;
                                             core->state->TrySetResult(first);
                                         },
                                         [core] {
                                             core->registration.Dispose();
                                             core->state->TryFail(std::make_exception_ptr(
                                                 std::runtime_error("The stream completed without a value")));
                                         }});
    Task<T> task(core->state);
    if (!core->state->IsPending()) return task;
    core->subscription = std::move(subscription);
    std::weak_ptr<Core> weak = core;
    core->registration = token.Register([weak] {
        const auto c = weak.lock();
        if (!c) return;
        c->subscription.Dispose();
        c->state->TryCancel();
    });
    return task;
}

} // namespace eng::async
