/*
 * Routes a reward to the first handler in list order that accepts it, once to work out its amount
 * and once to give it; the two lookups are separate.
 */
#include "game/ui/indicators/rewards/RewardGiveHandler.h"

#include "game/ui/indicators/rewards/GemGiveHandler.h"
#include "game/ui/indicators/rewards/LocationResourcesRewardGiveHandler.h"

namespace game {

RewardGiveHandler::RewardGiveHandler(eng::di::Container* container)
    : _handlers{container->Instantiate<GemGiveHandler>(),
                container->Instantiate<LocationResourcesRewardGiveHandler>()} {}

ReadyRewardInfo RewardGiveHandler::Calculate(const RewardInfo& rewardInfo) {
    for (const auto& handler : _handlers)
        if (handler->ProcessSame(rewardInfo.element, rewardInfo.count, rewardInfo.payload))
            return handler->Calculate(rewardInfo);
    // A reward no handler matches still comes back, and the caller decides whether to keep it.
    return ReadyRewardInfo(rewardInfo, 0);
}

bool RewardGiveHandler::Process(const ReadyRewardInfo& rewardInfo) {
    for (const auto& handler : _handlers)
        if (handler->TryProcess(rewardInfo)) return true;
    return false;
}

} // namespace game
