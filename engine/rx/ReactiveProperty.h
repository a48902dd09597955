#pragma once
// An observable value.
//
// - Subscribing delivers the current value at once, then every change.
// - SetValue is silent when the new value equals (==) the current one; for pointers and
//   shared_ptr that is identity. SetValueAndForceNotify always notifies.
// - A subscriber that sets the value again while a value is being delivered starts the delivery
//   of the new value at once; the subscribers the older value had not reached yet never get it,
//   so every subscriber ends having seen the current value last.
// - Dispose completes the subscribers; afterwards the value can still be set and read, nobody is
//   notified, and a new subscriber is completed at once.
// - IReadOnlyReactiveProperty<T> is the read-only face handed to watchers: a ReactiveProperty held
//   in a shared_ptr converts to it, and ToReadOnly() gives a shared view of one held by value.
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/ObjectPool.h"
#include "engine/rx/CommonTypes.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"

namespace eng::rx {

template <typename T> class IReadOnlyReactiveProperty : public IObservable<T> {
public:
    [[nodiscard]] virtual const T& Value() const = 0;
};

namespace detail {
template <typename T> struct PropertyState {
    explicit PropertyState(T initial) : value(std::move(initial)) {}
    T value;
    uint64_t version = 0; // moves on with every notification
    std::shared_ptr<ObserverList<T>> list =
        std::allocate_shared<ObserverList<T>>(eng::detail::SceneAllocator<ObserverList<T>>());

    Subscription Subscribe(Observer<T> observer) const { return list->Add(std::move(observer), &value); }
};

template <typename T> class ReadOnlyPropertyView final : public IReadOnlyReactiveProperty<T> {
public:
    explicit ReadOnlyPropertyView(std::shared_ptr<PropertyState<T>> state) : _state(std::move(state)) {}
    [[nodiscard]] const T& Value() const override { return _state->value; }
    [[nodiscard]] Observable<T> AsObservable() const override {
        return Observable<T>(
            [state = _state](Observer<T> observer) { return state->Subscribe(std::move(observer)); });
    }

protected:
    Subscription SubscribeCore(Observer<T> observer) const override {
        return _state->Subscribe(std::move(observer));
    }

private:
    std::shared_ptr<PropertyState<T>> _state;
};
} // namespace detail

template <typename T> class ReactiveProperty final : public IReadOnlyReactiveProperty<T>, public IDisposable {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial)
        : _state(std::allocate_shared<detail::PropertyState<T>>(
              eng::detail::SceneAllocator<detail::PropertyState<T>>(), std::move(initial))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    [[nodiscard]] const T& Value() const override { return _state->value; }

    void SetValue(T value) {
        if (_state->value == value) return;
        SetValueAndForceNotify(std::move(value));
    }
    void SetValueAndForceNotify(T value) {
        _state->value = std::move(value);
        const uint64_t version = ++_state->version;
        // Nobody to tell (a walker's place that no view watches): the write is all.
        if (!_state->list->HasObservers()) return;
        // Delivered from a copy: a subscriber may set the value again while others are notified.
        const T current = _state->value;
        const auto state = _state;
        state->list->OnNextUntil(current, [&state, version] { return state->version != version; });
    }

    void Dispose() override { _state->list->OnCompleted(); }
    [[nodiscard]] bool IsDisposed() const { return _state->list->IsCompleted(); }

    [[nodiscard]] std::shared_ptr<IReadOnlyReactiveProperty<T>> ToReadOnly() const {
        return std::make_shared<detail::ReadOnlyPropertyView<T>>(_state);
    }
    [[nodiscard]] Observable<T> AsObservable() const override {
        return Observable<T>(
            [state = _state](Observer<T> observer) { return state->Subscribe(std::move(observer)); });
    }

protected:
    Subscription SubscribeCore(Observer<T> observer) const override {
        return _state->Subscribe(std::move(observer));
    }

private:
    std::shared_ptr<detail::PropertyState<T>> _state;
};

} // namespace eng::rx

namespace eng::rx {
#define THAW_RX_PROPERTY_EXTERN(T)                                                                           \
    extern template class IReadOnlyReactiveProperty<T>;                                                      \
    extern template struct detail::PropertyState<T>;                                                         \
    extern template class detail::ReadOnlyPropertyView<T>;                                                   \
    extern template class ReactiveProperty<T>;
THAW_RX_COMMON_TYPES(THAW_RX_PROPERTY_EXTERN)
#undef THAW_RX_PROPERTY_EXTERN
} // namespace eng::rx
