/*
 * Builds a stream that makes a fresh state on each subscription, then subscribes to the first
 * source and after it the second. The source callbacks reach the state through weak pointers,
 * while the disposable given back holds it strongly. The order shows when sources emit while being
 * subscribed: if the first gives 1 and 2 and the second then gives 10, only combine(2, 10) comes
 * out.
 */
#pragma once
// CombineLatest of two streams: once both have emitted, every value of either emits
// combine(latestA, latestB). Completes when both sources have completed.
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/rx/Observable.h"

namespace eng::rx {

namespace detail {
// The optionals tell "nothing emitted yet" from a real value such as 0 or false.
template <typename A, typename B, typename R> struct CombineLatestState {
    Observer<R> down;
    std::optional<A> a;
    std::optional<B> b;
    bool aCompleted = false;
    bool bCompleted = false;
    bool stopped = false;
    Subscription subscriptionA;
    Subscription subscriptionB;
};
} // namespace detail

// The decay makes the result a stream of plain values even when combine returns a reference.
template <typename A, typename B, typename F>
[[nodiscard]] auto CombineLatest(const IObservable<A>& first, const IObservable<B>& second, F combine)
    -> Observable<std::decay_t<std::invoke_result_t<F&, const A&, const B&>>> {
    using R = std::decay_t<std::invoke_result_t<F&, const A&, const B&>>;
    using State = detail::CombineLatestState<A, B, R>;
    return Observable<R>([sourceA = first.AsObservable(), sourceB = second.AsObservable(),
                          combine = std::move(combine)](Observer<R> down) -> Subscription {
        auto state = std::make_shared<State>();
        state->down = std::move(down);
        std::weak_ptr<State> weak = state;
        // Each source's value callback gets its own copy of this lambda, so state kept inside
        // combine is not shared between the two.
        auto emit = [combine](State& s) mutable {
            if (!s.stopped && s.a && s.b) s.down.Next(combine(*s.a, *s.b));
        };
        auto complete = [](State& s) {
            // A source that completes leaves its last value in use: after A gives 1 and completes,
            // B's 10 and 20 still emit combine(1, 10) and combine(1, 20).
            if (s.stopped || !s.aCompleted || !s.bCompleted) return;
            // Set before the call down, so that a callback re-entered from Completed can neither
            // complete nor emit again.
            s.stopped = true;
            s.down.Completed();
        };
        state->subscriptionA = sourceA.Subscribe(Observer<A>{[weak, emit](const A& value) mutable {
                                                                 // The lock keeps the state alive until the callback
                                                                 // ends, even if the subscriber lets go of it
                                                                 // meanwhile.
                                                                 const auto s = weak.lock();
                                                                 if (!s) return;
                                                                 s->a = value;
                                                                 emit(*s);
                                                             },
                                                             [weak, complete] {
                                                                 const auto s = weak.lock();
                                                                 if (!s) return;
                                                                 s->aCompleted = true;
                                                                 complete(*s);
                                                             }});
        state->subscriptionB = sourceB.Subscribe(Observer<B>{[weak, emit](const B& value) mutable {
                                                                 const auto s = weak.lock();
                                                                 if (!s) return;
                                                                 s->b = value;
                                                                 emit(*s);
                                                             },
                                                             [weak, complete] {
                                                                 const auto s = weak.lock();
                                                                 if (!s) return;
                                                                 s->bCompleted = true;
                                                                 complete(*s);
                                                             }});
        return Disposable::Create([state] {
            // Stopping first means that a value arriving while the sources are being disposed is
            // stored but not passed on.
            state->stopped = true;
            state->subscriptionA.Dispose();
            state->subscriptionB.Dispose();
        });
    });
}

} // namespace eng::rx
