#pragma once
// The one way the game opens its popups: a popup is asked for by its PopupType, taken from the
// popup pool, injected with the caller's container and handed out hidden; the caller fills it (its
// typed Initialize) and shows it. From then on the controller stacks it, sends the popup events on
// the bus "popups", and returns it to its pool once it has hidden.
//
//   auto get = popups->Get<RewardFlyPopup>(PopupType::RewardFly, &container, true, token);
//   RewardFlyPopup* popup = co_await get;        // null: no such popup, or cancelled
//   if (!popup) co_return;
//   popup->Initialize(rewards);
//   eng::async::Forget(popup->Show(false));      // it goes back to the pool after its Hide
//
// ignoreQueue true serves the request at once, also above other popups; false waits until no popup
// is on screen. A request whose type has no pool entry, or whose popup is not a T, ends with null
// right after its error line.
#include <functional>
#include <string>
#include <typeinfo>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/TypeName.h"
#include "game/foundation/contracts/IPopup.h"

namespace eng::di {
class Container;
}

namespace game {

class IPopupsController {
public:
    virtual ~IPopupsController() = default;

    // The popup of the type as a T. diContainer null: the project-wide container.
    template <typename T>
    [[nodiscard]] eng::async::Task<T*> Get(PopupType screenType, eng::di::Container* diContainer,
                                           bool ignoreQueue, eng::async::CancellationToken ct = {});
    // The base form: waits its turn in the queue.
    template <typename T>
    [[nodiscard]] eng::async::Task<T*> Get(PopupType screenType, eng::di::Container* diContainer,
                                           eng::async::CancellationToken ct = {}) {
        return Get<T>(screenType, diContainer, false, ct);
    }

    // Starts hiding the newest shown popup; false when none is shown.
    virtual bool TryCloseLast() = 0;
    [[nodiscard]] virtual bool IsAnyPopupActive() const = 0;

    // What a request accepts as its popup, and the class name its error line gives otherwise.
    struct Accepts {
        std::function<bool(IPopup&)> test;
        std::string className;
    };
    // The untyped request behind Get<T>.
    [[nodiscard]] virtual eng::async::Task<IPopup*>
    GetPopup(PopupType screenType, eng::di::Container* diContainer, bool ignoreQueue,
             eng::async::CancellationToken ct, Accepts accepts) = 0;
};

template <typename T>
eng::async::Task<T*> IPopupsController::Get(PopupType screenType, eng::di::Container* diContainer,
                                            bool ignoreQueue, eng::async::CancellationToken ct) {
    Accepts accepts{[](IPopup& popup) { return dynamic_cast<T*>(&popup) != nullptr; },
                    eng::TypeName(typeid(T))};
    auto get = GetPopup(screenType, diContainer, ignoreQueue, ct, std::move(accepts));
    IPopup* popup = co_await get;
    co_return dynamic_cast<T*>(popup);
}

} // namespace game
