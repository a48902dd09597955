#include "game/ui/indicators/rewards/PopupWaits.h"

#include <memory>
#include <stdexcept>

#include "engine/async/FrameWaits.h"

namespace game {

eng::async::Task<> ShowPopupUntil(IPopup* popup, bool isImmediately, PopupEvent until,
                                  eng::async::CancellationToken ct) {
    if (!popup) throw std::runtime_error("the popup is not a popup of the game");
    auto happened = std::make_shared<bool>(false);
    // Subscribed before the showing starts: a popup may run its whole sequence within the call.
    const eng::rx::Observable<IPopup*> event =
        until == PopupEvent::Hidden ? popup->OnPopupHidden() : popup->OnPopupStartHiding();
    eng::rx::Subscription subscription = event.Subscribe([happened](IPopup* const&) { *happened = true; });
    eng::async::Task<> show = popup->Show(isImmediately);
    auto wait = eng::async::WaitUntil(
        [happened, show] { return *happened || show.IsFaulted() || show.IsCanceled(); }, ct);
    co_await wait;
    if (!*happened) co_await show; // rethrows the showing's failure
}

} // namespace game
