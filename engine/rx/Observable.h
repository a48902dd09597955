#pragma once
// Observers and observables: IObservable<T> is what a source offers (Subject, ReactiveProperty,
// the collections' streams), Observable<T> is the value type the operators return; both take the
// same operators, so chains read as
//
//   bus.OnTriggered().OfType<ShowPopup>().ThrottleFrame(1).Subscribe(OnShow).AddTo(_disposables);
//
// Delivery is synchronous on the emitting call. There is no error channel: an exception thrown by
// a subscriber propagates out of the emitting call to the sender. OnCompleted ends a stream.
//
// Subscriptions are RAII handles (engine/rx/Disposable.h): a subscription lasts as long as the
// returned Subscription. An Observable keeps its source's shared state alive, so it may outlive
// the object that handed it out (it then never emits again).
//
// Frame-based operators (ThrottleFrame, Throttle) run on the App alive when they first need the
// frame loop, from its UpdateObservers stage.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/rx/CommonTypes.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/TimeKind.h"

namespace eng::rx {

template <typename T> struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;

    void Next(const T& value) const {
        if (onNext) onNext(value);
    }
    void Completed() const {
        if (onCompleted) onCompleted();
    }
};

template <typename T> class Observable;

namespace detail {
template <typename P> struct PointerTraits { static constexpr bool IsPointer = false; };
template <typename P> struct PointerTraits<std::shared_ptr<P>> {
    static constexpr bool IsPointer = true;
    template <typename U> using Rebind = std::shared_ptr<U>;
    template <typename U> static std::shared_ptr<U> Cast(const std::shared_ptr<P>& p) {
        return std::dynamic_pointer_cast<U>(p);
    }
};
template <typename P> struct PointerTraits<P*> {
    static constexpr bool IsPointer = true;
    template <typename U> using Rebind = U*;
    template <typename U> static U* Cast(P* p) { return dynamic_cast<U*>(p); }
};
} // namespace detail

template <typename T> class IObservable {
public:
    using ValueType = T;
    virtual ~IObservable() = default;

    [[nodiscard]] Subscription Subscribe(Observer<T> observer) const {
        return SubscribeCore(std::move(observer));
    }
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> onNext,
                                         std::function<void()> onCompleted = {}) const {
        return SubscribeCore(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    // This source as a value that can be stored and chained.
    [[nodiscard]] virtual Observable<T> AsObservable() const = 0;

    // Values for which predicate holds.
    [[nodiscard]] Observable<T> Where(std::function<bool(const T&)> predicate) const;
    // Each value mapped through selector.
    template <typename F>
    [[nodiscard]] auto Select(F selector) const
        -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>>;
    // For pointer payloads (shared_ptr or raw): the values that are a U, cast to U; null values are
    // dropped.
    template <typename U> [[nodiscard]] auto OfType() const;
    // Drops the first count values (a property's current value at subscription, for Skip(1)).
    [[nodiscard]] Observable<T> Skip(int count) const;
    // The first count values, then completes and unsubscribes from the source.
    [[nodiscard]] Observable<T> Take(int count) const;
    // The first value, then completes.
    [[nodiscard]] Observable<T> First() const { return Take(1); }
    // Drops a value equal (==) to the one before it.
    [[nodiscard]] Observable<T> DistinctUntilChanged() const;
    // Debounce by frames: each value restarts a count of `frames` Update pumps, and the last value
    // is emitted when the count runs out with no newer value (a value during frame N's Update is
    // emitted at frame N+frames). Two values in one frame under ThrottleFrame(1): only the second,
    // one frame later. Completion emits a pending value first.
    [[nodiscard]] Observable<T> ThrottleFrame(int frames) const;
    // Debounce by time: the last value once `seconds` of frame time (scaled or unscaled, counted
    // from the next frame on) pass without a newer value. Completion emits a pending value first.
    [[nodiscard]] Observable<T> Throttle(double seconds, TimeKind kind = TimeKind::Scaled) const;

protected:
    virtual Subscription SubscribeCore(Observer<T> observer) const = 0;
};

template <typename T> class Observable final : public IObservable<T> {
public:
    using SubscribeFunction = std::function<Subscription(Observer<T>)>;

    // A stream that never emits.
    Observable() = default;
    explicit Observable(SubscribeFunction subscribe) : _subscribe(std::move(subscribe)) {}

    [[nodiscard]] Observable<T> AsObservable() const override { return *this; }

protected:
    Subscription SubscribeCore(Observer<T> observer) const override {
        if (!_subscribe) return {};
        return _subscribe(std::move(observer));
    }

private:
    SubscribeFunction _subscribe;
};

} // namespace eng::rx

#include "engine/rx/Operators.h"

namespace eng::rx {
#define THAW_RX_OBSERVABLE_EXTERN(T)                                                                         \
    extern template class IObservable<T>;                                                                    \
    extern template class Observable<T>;
THAW_RX_COMMON_TYPES(THAW_RX_OBSERVABLE_EXTERN)
#undef THAW_RX_OBSERVABLE_EXTERN
} // namespace eng::rx
