/*
 * Handles a queued offer to move on in three steps: wait for the full star bar, obtain the popup,
 * show it with the next location's key. The returned outcome tells the queue what to do with the
 * entry: Handled removes it, SetAside keeps it saved.
 */
#include "game/ui/indicators/rewards/NewLocationPopupHandler.h"

#include "engine/async/FrameWaits.h"
#include "engine/core/Log.h"
#include "game/foundation/contracts/RewardPopupContracts.h"
#include "game/gui/input/ScopedInputLock.h"
#include "game/gui/popups/IPopupsController.h"
#include "game/ui/indicators/rewards/PopupWaits.h"

namespace game {
bool NewLocationPopupHandler::IsProcess(const NotifiedElementQueueItem* element) const {
    return dynamic_cast<const GoNextLocationQueueItem*>(element) != nullptr;
}

// The first check comes before any delay, so a bar that is already full costs no wait. After that
// 20 polls of 0.2 s give up to 4 s of scaled time. The lock is a local, so every way out,
// cancellation included, releases it.
eng::async::Task<bool> NewLocationPopupHandler::WaitFullStars(eng::async::CancellationToken ct) {
    if (!_stars) co_return false;
    ScopedInputLock lock(this);
    if (_stars->NextStarBuildingsCount().isFull) co_return true;
    for (int poll = 0; poll < Polls; ++poll) {
        co_await eng::async::Delay(PollSeconds, eng::TimeKind::Scaled, ct);
        if (_stars->NextStarBuildingsCount().isFull) co_return true;
    }
    co_return false;
}

eng::async::Task<ProcessOutcome> NewLocationPopupHandler::Process(std::shared_ptr<NotifiedElementQueueItem> e,
                                                                  eng::async::CancellationToken ct) {
    // Handled without showing anything makes the queue remove the offer.
    if (_locationConfig->LocationId() != FirstLocation) co_return ProcessOutcome::Handled;
    const auto* item = dynamic_cast<const GoNextLocationQueueItem*>(e.get());
    const std::string nextLocation = item ? item->nextLocation : std::string();

    auto full = WaitFullStars(ct);
    const bool isFull = co_await full;
    INextLocationPopup* popup = nullptr;
    if (isFull && _popupsController) {
        auto get =
            _popupsController->Get<INextLocationPopup>(PopupType::DailyTaskCompleted, _diContainer, true, ct);
        popup = co_await get;
    }
    // Must come before the null check: a cancelled wait for the popup would otherwise count as
    // SetAside instead of leaving as a cancellation.
    if (ct.IsCancellationRequested()) throw eng::async::OperationCanceled();
    if (!popup) {
        // Kept saved and offered again at the next start rather than lost.
        eng::Log::Info(isFull ? "No next-location popup to show: the move to {0} is kept for a later start"
                              : "The star bar is not full: the move to {0} is kept for a later start",
                       nextLocation);
        co_return ProcessOutcome::SetAside;
    }
    // The key is set before the showing starts, since the popup may run its whole sequence within
    // that call.
    popup->SetNextLocationKey(nextLocation);
    auto shown = ShowPopupUntil(dynamic_cast<IPopup*>(popup), false, PopupEvent::StartHiding, ct);
    co_await shown;
    co_return ProcessOutcome::Handled;
}

} // namespace game
