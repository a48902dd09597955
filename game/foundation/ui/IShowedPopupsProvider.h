#pragma once
// The popups on screen, in the order they were shown (a popup shown twice is there twice), for
// the flows that wait for a popup: the tutorials above all.
#include <functional>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "game/foundation/contracts/IPopup.h"

namespace game {

class IShowedPopupsProvider {
public:
    virtual ~IShowedPopupsProvider() = default;

    // A snapshot of the popups shown now.
    [[nodiscard]] virtual std::vector<IPopup*> ShowedPopups() const = 0;

    // Hands a shown popup that is a T and passes check (a null check takes any T) to callback
    // (which may be null). When one is on screen already, the first such is handed over at once and
    // the returned subscription is empty; otherwise every such popup shown later is handed over until
    // the caller disposes the subscription.
    template <typename T>
    [[nodiscard]] eng::rx::Subscription GetPopup(std::function<bool(T&)> check,
                                                 std::function<void(T&)> callback);

protected:
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<IPopup*>& Popups() const = 0;
};

template <typename T>
eng::rx::Subscription IShowedPopupsProvider::GetPopup(std::function<bool(T&)> check,
                                                      std::function<void(T&)> callback) {
    const auto matches = [check](IPopup* popup) -> T* {
        T* typed = dynamic_cast<T*>(popup);
        if (!typed || (check && !check(*typed))) return nullptr;
        return typed;
    };
    for (IPopup* popup : Popups())
        if (T* found = matches(popup)) {
            if (callback) callback(*found);
            return {};
        }
    return Popups().ObserveAdd().Subscribe(
        [matches, callback](const eng::rx::CollectionAddEvent<IPopup*>& added) {
            if (T* found = matches(added.value); found && callback) callback(*found);
        });
}

} // namespace game
