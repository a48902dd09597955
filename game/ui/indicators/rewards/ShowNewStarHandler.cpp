#include "game/ui/indicators/rewards/ShowNewStarHandler.h"

#include "engine/core/Log.h"

namespace game {

bool ShowNewStarHandler::IsProcess(const NotifiedElementQueueItem* element) const {
    return dynamic_cast<const ShowStarAddQueueItem*>(element) != nullptr;
}

eng::async::Task<ProcessOutcome> ShowNewStarHandler::Process(std::shared_ptr<NotifiedElementQueueItem> e,
                                                             eng::async::CancellationToken) {
    const auto* star = dynamic_cast<const ShowStarAddQueueItem*>(e.get());
    eng::Log::Info("No new-star popup in the game yet: star {0} is kept for a later start",
                   star ? star->starIngfo.count : 0);
    co_return ProcessOutcome::SetAside;
}

} // namespace game
