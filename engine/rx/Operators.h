/*
 * Builds each operator as an Observable whose lambda captures the source and subscribes to it only
 * when somebody subscribes downstream, so each subscription runs the chain with its own counters
 * and state. The operators that merely filter or map wrap onNext, pass onCompleted through and
 * return the source's own Subscription. Take and the two debounces can end or emit by themselves,
 * so they return a Subscription of their own whose action owns the state. Their flags are set
 * before the subscriber is called, because its handler may emit, complete or dispose from inside
 * that call.
 */
#pragma once
// Bodies of the IObservable operators (included by Observable.h; not included on its own).
//
// Stateful operators keep their state in one shared object per subscription, owned by the returned
// Subscription; the handlers given to the source hold it weakly, so a source that outlives the
// subscriber holds nothing of it once the subscription is disposed.
#include <optional>

#include "engine/rx/FrameTicker.h"
#include "engine/rx/Observable.h"

namespace eng::rx {

template <typename T> Observable<T> IObservable<T>::Where(std::function<bool(const T&)> predicate) const {
    return Observable<T>([source = AsObservable(), predicate = std::move(predicate)](Observer<T> down) {
        auto onCompleted = std::move(down.onCompleted);
        return source.Subscribe(Observer<T>{[predicate, next = std::move(down.onNext)](const T& value) {
                                                // The predicate is asked first, so it runs for each
                                                // value even when the subscriber gave no onNext.
                                                if (predicate(value) && next) next(value);
                                            },
                                            std::move(onCompleted)});
    });
}

template <typename T>
template <typename F>
auto IObservable<T>::Select(F selector) const
    -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
    using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
    return Observable<R>([source = AsObservable(), selector = std::move(selector)](Observer<R> down) {
        auto onCompleted = std::move(down.onCompleted);
        return source.Subscribe(
            Observer<T>{[selector, next = std::move(down.onNext)](const T& value) mutable {
                            // Without an onNext the selector is not run at all, unlike the
                            // predicate of Where.
                            if (next) next(selector(value));
                        },
                        std::move(onCompleted)});
    });
}

template <typename T> template <typename U> auto IObservable<T>::OfType() const {
    using Traits = detail::PointerTraits<T>;
    static_assert(Traits::IsPointer, "OfType needs shared_ptr or raw pointer values");
    using R = typename Traits::template Rebind<U>;
    return Observable<R>([source = AsObservable()](Observer<R> down) {
        auto onCompleted = std::move(down.onCompleted);
        return source.Subscribe(Observer<T>{[next = std::move(down.onNext)](const T& value) {
                                                // The cast gives null both for a value of another
                                                // type and for a null value, so one test drops both.
                                                if (auto cast = Traits::template Cast<U>(value); cast && next)
                                                    next(cast);
                                            },
                                            std::move(onCompleted)});
    });
}

template <typename T> Observable<T> IObservable<T>::Skip(int count) const {
    if (count < 0) {
        detail::ReportBadArgument("Skip: a negative count skips nothing");
        count = 0;
    }
    return Observable<T>([source = AsObservable(), count](Observer<T> down) {
        // Made inside the lambda so that each subscription counts for itself, and shared so that
        // copies of the handler count down the same number. Skip(2) on a, b, c goes 2, 1, 0 and
        // delivers only c.
        auto remaining = std::make_shared<int>(count);
        auto onCompleted = std::move(down.onCompleted);
        return source.Subscribe(Observer<T>{[remaining, next = std::move(down.onNext)](const T& value) {
                                                if (*remaining > 0) {
                                                    --*remaining;
                                                    return;
                                                }
                                                if (next) next(value);
                                            },
                                            std::move(onCompleted)});
    });
}

namespace detail {
// The state of one Take subscription. stopped shuts out the source, whether by count, completion
// or disposal; disposed is set only when the subscriber lets go, and holds back the completion
// after the last value.
template <typename T> struct TakeState {
    Observer<T> down;
    int remaining = 0;
    Subscription upstream;
    bool stopped = false;
    bool disposed = false;
};
} // namespace detail

template <typename T> Observable<T> IObservable<T>::Take(int count) const {
    if (count < 0) {
        detail::ReportBadArgument("Take: a negative count takes nothing");
        count = 0;
    }
    return Observable<T>([source = AsObservable(), count](Observer<T> down) -> Subscription {
        // Take(0) completes at once and never subscribes to the source.
        if (count == 0) {
            down.Completed();
            return {};
        }
        using State = detail::TakeState<T>;
        auto state = std::make_shared<State>();
        state->down = std::move(down);
        state->remaining = count;
        std::weak_ptr<State> weak = state;
        auto upstream = source.Subscribe(Observer<T>{[weak](const T& value) {
                                                         // The locked pointer also keeps the state alive
                                                         // through the delivery if the subscriber drops its
                                                         // handle inside Next.
                                                         const auto s = weak.lock();
                                                         if (!s || s->stopped) return;
                                                         // With Take(2) the second value brings remaining to
                                                         // 0. stopped is set before that value is delivered,
                                                         // so another value emitted from inside the
                                                         // subscriber's handler is not passed on as a third.
                                                         const bool last = --s->remaining == 0;
                                                         if (last) s->stopped = true;
                                                         s->down.Next(value);
                                                         if (!last) return;
                                                         // If the last value arrives while Subscribe is still
                                                         // running, upstream is empty here and this does
                                                         // nothing; the check after Subscribe then disposes
                                                         // the source's handle.
                                                         s->upstream.Dispose();
                                                         // A subscriber that disposed while handling its last
                                                         // value gets no completion.
                                                         if (!s->disposed) s->down.Completed();
                                                     },
                                                     [weak] {
                                                         const auto s = weak.lock();
                                                         if (!s || s->stopped) return;
                                                         s->stopped = true;
                                                         s->down.Completed();
                                                     }});
        // The source may have delivered everything while we subscribed.
        if (state->stopped)
            upstream.Dispose();
        else
            state->upstream = std::move(upstream);
        return Disposable::Create([state] {
            state->stopped = state->disposed = true;
            state->upstream.Dispose();
        });
    });
}

template <typename T> Observable<T> IObservable<T>::DistinctUntilChanged() const {
    return Observable<T>([source = AsObservable()](Observer<T> down) {
        auto last = std::make_shared<std::optional<T>>();
        auto onCompleted = std::move(down.onCompleted);
        return source.Subscribe(Observer<T>{[last, next = std::move(down.onNext)](const T& value) {
                                                // The optional is empty until the first value, which
                                                // therefore passes. Only neighbours are compared, so
                                                // 1, 1, 2, 1 gives 1, 2, 1. A float NaN is unequal
                                                // to itself, so repeated NaNs pass. The new value is
                                                // stored before delivery, so a nested emission is
                                                // compared with it.
                                                if (*last && **last == value) return;
                                                *last = value;
                                                if (next) next(value);
                                            },
                                            std::move(onCompleted)});
    });
}

namespace detail {
// Shared part of the two debounce operators.
template <typename T> struct DebounceState {
    Observer<T> down;
    // The pending value; while it is empty, ticks do nothing and no time is counted.
    std::optional<T> latest;
    FrameTicker ticker;
    Subscription upstream;
    bool stopped = false;
    int64_t startFrame = 0; // frames: the frame to emit at; time: the first frame counted
    double elapsed = 0;

    // The value is taken out before delivery, so one that arrives from inside Next becomes the new
    // pending value and is not cleared by this call.
    void EmitLatest() {
        if (!latest) return;
        T value = std::move(*latest);
        latest.reset();
        down.Next(value);
    }
    void Complete() {
        if (stopped) return;
        // Set first, so that a value or a second completion caused by the deliveries below is
        // ignored.
        stopped = true;
        ticker.Stop();
        EmitLatest();
        down.Completed();
    }
    // Unlike Complete, this drops the pending value without emitting it.
    void Dispose() {
        stopped = true;
        ticker.Stop();
        upstream.Dispose();
        latest.reset();
    }
};

// Subscribes a debounce: onValue stores the value and restarts the count; onFrame runs every
// Update while the operator lives and emits when the count runs out.
template <typename T, typename OnValue, typename OnFrame>
Subscription SubscribeDebounce(const Observable<T>& source, Observer<T> down, const char* name,
                               OnValue onValue, OnFrame onFrame) {
    using State = DebounceState<T>;
    auto state = std::make_shared<State>();
    state->down = std::move(down);
    std::weak_ptr<State> weak = state;
    // The App's stage holds this handler, so it refers to the state weakly and does not keep it
    // alive.
    auto tick = [weak, onFrame] {
        const auto s = weak.lock();
        if (!s || s->stopped || !s->latest) return;
        if (onFrame(*s)) s->EmitLatest();
    };
    auto upstream = source.Subscribe(Observer<T>{[weak, onValue, tick, name](const T& value) {
                                                     const auto s = weak.lock();
                                                     if (!s || s->stopped) return;
                                                     s->latest = value;
                                                     onValue(*s);
                                                     // The ticker starts with the first value, not at
                                                     // subscription, and then stays connected between
                                                     // values until completion or disposal. If it can't
                                                     // start, the value stays pending, and a later value
                                                     // or the completion can still bring a delivery.
                                                     if (!s->ticker.Running()) s->ticker.Start(tick, name);
                                                 },
                                                 [weak] {
                                                     if (const auto s = weak.lock()) s->Complete();
                                                 }});
    // A source that has already completed calls Complete inside Subscribe, before there is an
    // upstream handle to store.
    if (state->stopped)
        upstream.Dispose();
    else
        state->upstream = std::move(upstream);
    return Disposable::Create([state] { state->Dispose(); });
}
} // namespace detail

template <typename T> Observable<T> IObservable<T>::ThrottleFrame(int frames) const {
    if (frames < 0) {
        detail::ReportBadArgument("ThrottleFrame: a negative frame count is taken as 0");
        frames = 0;
    }
    return Observable<T>([source = AsObservable(), frames](Observer<T> down) {
        using State = detail::DebounceState<T>;
        // For ThrottleFrame(1), a value in frame 10 before UpdateComponents gives 10 + 1 - 1, so
        // it is due from frame 10; one from UpdateComponents on gives 11 + 1 - 1, due from frame
        // 11. With 0 frames the target has already been reached, and the next tick emits.
        return detail::SubscribeDebounce(
            source, std::move(down), "ThrottleFrame",
            [frames](State& s) { s.startFrame = detail::FrameTicker::FirstUpdateFrame() + frames - 1; },
            [](State& s) { return detail::FrameTicker::Frame() >= s.startFrame; });
    });
}

template <typename T> Observable<T> IObservable<T>::Throttle(double seconds, TimeKind kind) const {
    // Written as a negated comparison so that NaN, which fails every ordered comparison, is also
    // replaced by 0.
    if (!(seconds >= 0)) {
        detail::ReportBadArgument("Throttle: a negative quiet time is taken as 0");
        seconds = 0;
    }
    return Observable<T>([source = AsObservable(), seconds, kind](Observer<T> down) {
        using State = detail::DebounceState<T>;
        return detail::SubscribeDebounce(
            source, std::move(down), "Throttle",
            [](State& s) {
                // The frame in which the value arrives is left out, and a newer value resets both
                // fields, which restarts the quiet time.
                s.startFrame = detail::FrameTicker::Frame() + 1;
                s.elapsed = 0;
            },
            [seconds, kind](State& s) {
                if (detail::FrameTicker::Frame() < s.startFrame) return false;
                s.elapsed += detail::FrameTicker::Delta(kind);
                // Throttle(0.05) with deltas of 0.02 adds up 0.02, 0.04, 0.06 and emits on the
                // third counted frame. The tolerance lets 60 deltas of 1/60 satisfy Throttle(1)
                // without waiting for a 61st. While the chosen delta is 0, the count stands still.
                return s.elapsed + detail::TimeTolerance >= seconds;
            });
    });
}

} // namespace eng::rx
