/*
 * Shows one star notice and waits until its popup has hidden; the outcome tells the caller whether
 * the notice is done or has to be kept. A cancellation leaves as an exception and yields neither
 * outcome.
 */
#include "game/ui/indicators/rewards/ShowNewStarHandler.h"

#include "engine/core/Log.h"
#include "game/foundation/contracts/RewardPopupContracts.h"
#include "game/gui/popups/IPopupsController.h"
#include "game/ui/indicators/rewards/PopupWaits.h"

namespace game {

bool ShowNewStarHandler::IsProcess(const NotifiedElementQueueItem* element) const {
    return dynamic_cast<const ShowStarAddQueueItem*>(element) != nullptr;
}

eng::async::Task<ProcessOutcome> ShowNewStarHandler::Process(std::shared_ptr<NotifiedElementQueueItem> e,
                                                             eng::async::CancellationToken ct) {
    const auto* star = dynamic_cast<const ShowStarAddQueueItem*>(e.get());
    const int count = star ? star->starIngfo.count : 0;
    // Stays null without a popups controller, which then ends in SetAside just like a popup that
    // was not found.
    INewStarNotifierPopup* popup = nullptr;
    if (_popupsController) {
        auto get =
            _popupsController->Get<INewStarNotifierPopup>(PopupType::NewStarNotifier, _diContainer, true, ct);
        popup = co_await get;
    }
    // Tested before the popup, so that a load cut short is not taken for a game without the popup.
    if (ct.IsCancellationRequested()) throw eng::async::OperationCanceled();
    if (!popup) {
        // Kept saved: shown once the game has the popup.
        eng::Log::Info("No new-star popup to show: star {0} is kept for a later start", count);
        co_return ProcessOutcome::SetAside;
    }
    popup->Initialize(count);
    auto shown = ShowPopupUntil(dynamic_cast<IPopup*>(popup), true, PopupEvent::Hidden, ct);
    co_await shown;
    co_return ProcessOutcome::Handled;
}

} // namespace game
