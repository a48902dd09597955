#include "game/ui/indicators/rewards/NewLocationPopupHandler.h"

#include "engine/core/Log.h"

namespace game {

bool NewLocationPopupHandler::IsProcess(const NotifiedElementQueueItem* element) const {
    return dynamic_cast<const GoNextLocationQueueItem*>(element) != nullptr;
}

eng::async::Task<ProcessOutcome> NewLocationPopupHandler::Process(std::shared_ptr<NotifiedElementQueueItem> e,
                                                                  eng::async::CancellationToken) {
    if (_locationConfig->LocationId() != FirstLocation) co_return ProcessOutcome::Handled;
    const auto* next = dynamic_cast<const GoNextLocationQueueItem*>(e.get());
    eng::Log::Info("No next-location popup in the game yet: the move to {0} is kept for a later start",
                   next ? next->nextLocation : std::string());
    co_return ProcessOutcome::SetAside;
}

} // namespace game
