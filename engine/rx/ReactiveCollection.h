#pragma once
// An ordered list that reports its changes.
//
// - Add / Insert: ObserveAdd (index, value), then ObserveCountChanged.
// - Remove / RemoveAt: ObserveRemove (index, value), then ObserveCountChanged.
// - Set (index, value): ObserveReplace (index, old, new); the count is unchanged.
// - Clear: ObserveReset, then ObserveCountChanged when the list was not empty.
// - ObserveCountChanged(false) reports changes only; ObserveCountChanged(true) delivers the current
//   count at subscription first.
// Events are sent after the list has changed. A const ReactiveCollection& is the read-only view.
// A bad index writes an error line and changes nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/FrameTicker.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"

namespace eng::rx {

template <typename T> struct CollectionAddEvent {
    int index;
    T value;
};

template <typename T> struct CollectionRemoveEvent {
    int index;
    T value;
};

template <typename T> struct CollectionReplaceEvent {
    int index;
    T oldValue;
    T newValue;
};

template <typename T> class ReactiveCollection {
public:
    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> items) { _state->items = std::move(items); }
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    [[nodiscard]] int Count() const { return static_cast<int>(_state->items.size()); }
    [[nodiscard]] bool Empty() const { return _state->items.empty(); }
    [[nodiscard]] const T& operator[](int index) const {
        return _state->items.at(static_cast<size_t>(index));
    }
    [[nodiscard]] const std::vector<T>& Items() const { return _state->items; }
    [[nodiscard]] auto begin() const { return _state->items.cbegin(); }
    [[nodiscard]] auto end() const { return _state->items.cend(); }
    [[nodiscard]] int IndexOf(const T& value) const {
        const auto& items = _state->items;
        const auto it = std::find(items.begin(), items.end(), value);
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }
    [[nodiscard]] bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    void Add(T value) { Insert(Count(), std::move(value)); }

    void Insert(int index, T value) {
        // A subscriber may destroy this collection while it is notified.
        const auto state = _state;
        if (index < 0 || index > Count()) {
            detail::ReportBadArgument("ReactiveCollection.Insert: index out of range");
            return;
        }
        auto& items = state->items;
        items.insert(items.begin() + index, value);
        state->add.OnNext(CollectionAddEvent<T>{index, std::move(value)});
        state->count.OnNext(static_cast<int>(state->items.size()));
    }

    // False when the value is not in the list.
    bool Remove(const T& value) {
        const int index = IndexOf(value);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }

    void RemoveAt(int index) {
        // A subscriber may destroy this collection while it is notified.
        const auto state = _state;
        if (index < 0 || index >= Count()) {
            detail::ReportBadArgument("ReactiveCollection.RemoveAt: index out of range");
            return;
        }
        auto& items = state->items;
        T removed = std::move(items[static_cast<size_t>(index)]);
        items.erase(items.begin() + index);
        state->remove.OnNext(CollectionRemoveEvent<T>{index, std::move(removed)});
        state->count.OnNext(static_cast<int>(state->items.size()));
    }

    // Replaces the element at index.
    void Set(int index, T value) {
        if (index < 0 || index >= Count()) {
            detail::ReportBadArgument("ReactiveCollection.Set: index out of range");
            return;
        }
        T& slot = _state->items[static_cast<size_t>(index)];
        T old = std::exchange(slot, value);
        _state->replace.OnNext(CollectionReplaceEvent<T>{index, std::move(old), std::move(value)});
    }

    void Clear() {
        // A subscriber may destroy this collection while it is notified.
        const auto state = _state;
        const bool hadItems = !state->items.empty();
        state->items.clear();
        state->reset.OnNext(Unit{});
        if (hadItems) state->count.OnNext(0);
    }

    [[nodiscard]] Observable<CollectionAddEvent<T>> ObserveAdd() const { return _state->add.AsObservable(); }
    [[nodiscard]] Observable<CollectionRemoveEvent<T>> ObserveRemove() const {
        return _state->remove.AsObservable();
    }
    [[nodiscard]] Observable<CollectionReplaceEvent<T>> ObserveReplace() const {
        return _state->replace.AsObservable();
    }
    [[nodiscard]] Observable<Unit> ObserveReset() const { return _state->reset.AsObservable(); }
    [[nodiscard]] Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        if (!notifyCurrentCount) return _state->count.AsObservable();
        return Observable<int>([state = _state](Observer<int> observer) {
            observer.Next(static_cast<int>(state->items.size()));
            return state->count.AsObservable().Subscribe(std::move(observer));
        });
    }

private:
    struct State {
        std::vector<T> items;
        Subject<CollectionAddEvent<T>> add;
        Subject<CollectionRemoveEvent<T>> remove;
        Subject<CollectionReplaceEvent<T>> replace;
        Subject<Unit> reset;
        Subject<int> count;
    };
    std::shared_ptr<State> _state = std::make_shared<State>();
};

} // namespace eng::rx

namespace eng::rx {
// Compiled once in engine/rx/CommonTypes*.cpp.
extern template class ReactiveCollection<int>;
extern template class ReactiveCollection<int64_t>;
extern template class ReactiveCollection<std::string>;
} // namespace eng::rx
