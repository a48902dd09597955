#pragma once
// The observer list shared by the subjects, properties and collections (internal to engine/rx).
//
// Observers are kept in subscription order in a copy-on-write vector: each value is delivered to
// the observers present when it is emitted (a snapshot), skipping any disposed meanwhile; one that
// subscribes during a delivery gets the next value. An exception from an observer leaves the
// delivery at once and propagates to the emitter. Completing delivers OnCompleted to everyone and
// drops them; a later subscriber is completed at once.
#include <memory>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"

namespace eng::rx::detail {

template <typename T> class ObserverList : public std::enable_shared_from_this<ObserverList<T>> {
    struct Slot {
        Observer<T> observer;
        bool alive = true;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    class SlotSubscription final : public IDisposable {
    public:
        SlotSubscription(std::weak_ptr<ObserverList> list, std::weak_ptr<Slot> slot)
            : _list(std::move(list)), _slot(std::move(slot)) {}
        void Dispose() override {
            const auto slot = std::exchange(_slot, {}).lock();
            if (!slot) return;
            slot->alive = false;
            if (const auto list = _list.lock()) list->Remove(slot);
        }

    private:
        std::weak_ptr<ObserverList> _list;
        std::weak_ptr<Slot> _slot;
    };

public:
    // Adds the observer; with `initial`, delivers it to the new observer alone right away.
    Subscription Add(Observer<T> observer, const T* initial = nullptr) {
        if (_completed) {
            observer.Completed();
            return {};
        }
        auto slot = std::make_shared<Slot>(Slot{std::move(observer), true});
        auto slots = std::make_shared<Slots>(*_slots);
        slots->push_back(slot);
        _slots = std::move(slots);
        Subscription subscription(std::make_shared<SlotSubscription>(this->weak_from_this(), slot));
        if (initial) slot->observer.Next(*initial);
        return subscription;
    }

    void OnNext(const T& value) const {
        const auto snapshot = _slots;
        for (const auto& slot : *snapshot)
            if (slot->alive) slot->observer.Next(value);
    }

    void OnCompleted() {
        if (_completed) return;
        _completed = true;
        const auto snapshot = std::exchange(_slots, std::make_shared<const Slots>());
        for (const auto& slot : *snapshot) {
            if (!slot->alive) continue;
            slot->alive = false;
            slot->observer.Completed();
        }
    }

    [[nodiscard]] bool IsCompleted() const { return _completed; }
    [[nodiscard]] bool HasObservers() const { return !_slots->empty(); }

private:
    void Remove(const std::shared_ptr<Slot>& slot) {
        auto slots = std::make_shared<Slots>(*_slots);
        std::erase(*slots, slot);
        _slots = std::move(slots);
    }

    std::shared_ptr<const Slots> _slots = std::make_shared<const Slots>();
    bool _completed = false;
};

} // namespace eng::rx::detail
