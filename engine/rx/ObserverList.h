#pragma once
// The observer list shared by the subjects, properties and collections (internal to engine/rx).
//
// Observers are kept in subscription order: each value is delivered to the observers present when
// it is emitted (a snapshot), skipping any disposed meanwhile; one that subscribes during a
// delivery gets the next value. An exception from an observer leaves the delivery at once and
// propagates to the emitter. Completing delivers OnCompleted to everyone and drops them; a later
// subscriber is completed at once. Subscribing and disposing are O(1) (engine/core/HandlerList.h).
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/HandlerList.h"
#include "engine/rx/CommonTypes.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"

namespace eng::rx::detail {

template <typename T> class ObserverList : public std::enable_shared_from_this<ObserverList<T>> {
    using List = eng::detail::HandlerList<Observer<T>>;
    using Handle = typename List::Handle;

    // A subscription is the list's connection to the observer's slot (nothing allocated for it).
    static void RemoveObserver(void* list, uint64_t handle) noexcept {
        static_cast<ObserverList*>(list)->_observers.Remove(Handle::FromWord(handle));
    }

public:
    // Adds the observer; with `initial`, delivers it to the new observer alone right away.
    Subscription Add(Observer<T> observer, const T* initial = nullptr) {
        if (_completed) {
            observer.Completed();
            return {};
        }
        const Handle handle = _observers.Add(std::move(observer));
        Subscription subscription(Connection(this->weak_from_this(), this, &RemoveObserver, handle.Word()));
        if (initial) _observers.ForOne(handle, [initial](const Observer<T>& o) { o.Next(*initial); });
        return subscription;
    }

    void OnNext(const T& value) {
        // Held for the delivery: an observer may drop the last owner of the list.
        const auto self = this->shared_from_this();
        _observers.ForEach([&value](const Observer<T>& observer) { observer.Next(value); });
    }
    // As OnNext, but the observers not reached yet once stale() is true miss the value.
    template <class Stale> void OnNextUntil(const T& value, Stale&& stale) {
        const auto self = this->shared_from_this();
        _observers.ForEachUntil([&value](const Observer<T>& observer) { observer.Next(value); },
                                std::forward<Stale>(stale));
    }

    void OnCompleted() {
        if (_completed) return;
        _completed = true;
        const auto self = this->shared_from_this();
        _observers.ForEach([](const Observer<T>& observer) { observer.Completed(); });
        _observers.Clear();
    }

    [[nodiscard]] bool IsCompleted() const { return _completed; }
    [[nodiscard]] bool HasObservers() const { return !_observers.Empty(); }

private:
    List _observers;
    bool _completed = false;
};

} // namespace eng::rx::detail

namespace eng::rx::detail {
#define THAW_RX_OBSERVER_LIST_EXTERN(T) extern template class ObserverList<T>;
THAW_RX_COMMON_TYPES(THAW_RX_OBSERVER_LIST_EXTERN)
#undef THAW_RX_OBSERVER_LIST_EXTERN
} // namespace eng::rx::detail
