#pragma once
// A hot stream fed by hand: OnNext delivers at once, synchronously, to the current subscribers in
// subscription order (a snapshot taken at each value; a subscriber disposed meanwhile is skipped).
// A subscriber that throws stops that delivery: the later subscribers miss the value and the
// exception reaches the caller of OnNext. OnCompleted completes every subscriber; after it, values
// are ignored and new subscribers are completed at once.
//
// The Subject owns a shared state; observables taken from it (AsObservable, operators) keep that
// state alive, so they stay valid after the Subject is destroyed (they just never emit again).
#include <memory>

#include "engine/rx/CommonTypes.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ObserverList.h"

namespace eng::rx {

template <typename T> class Subject final : public IObservable<T> {
public:
    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;

    void OnNext(const T& value) {
        if (!_list->IsCompleted()) _list->OnNext(value);
    }
    void OnCompleted() { _list->OnCompleted(); }

    [[nodiscard]] bool HasObservers() const { return _list->HasObservers(); }
    [[nodiscard]] bool IsCompleted() const { return _list->IsCompleted(); }

    [[nodiscard]] Observable<T> AsObservable() const override {
        return Observable<T>([list = _list](Observer<T> observer) { return list->Add(std::move(observer)); });
    }

protected:
    Subscription SubscribeCore(Observer<T> observer) const override {
        return _list->Add(std::move(observer));
    }

private:
    std::shared_ptr<detail::ObserverList<T>> _list = std::make_shared<detail::ObserverList<T>>();
};

} // namespace eng::rx

namespace eng::rx {
#define THAW_RX_SUBJECT_EXTERN(T) extern template class Subject<T>;
THAW_RX_COMMON_TYPES(THAW_RX_SUBJECT_EXTERN)
#undef THAW_RX_SUBJECT_EXTERN
} // namespace eng::rx
