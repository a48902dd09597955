/*
 * Gives rewards that are location resources by raising the count in the resource's reward buffer.
 * Calculate first resolves the configured text to a number, filling in the production rate where
 * asked, and TryProcess then adds it up to the buffer's limit.
 */
#include "game/ui/indicators/rewards/LocationResourcesRewardGiveHandler.h"

#include <algorithm>

#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ui/indicators/rewards/ReversePN.h"

namespace game {
namespace {

// The search resumes behind the inserted text, so a replacement containing the searched text
// cannot loop forever.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

bool LocationResourcesRewardGiveHandler::ProcessSame(const std::string& reward, const std::string&,
                                                     const std::string&) const {
    return !GetEntitiesWithResourceKey(ResourcesBufferContextOf(_ecsContext->Contexts()), reward).empty();
}

ReadyRewardInfo LocationResourcesRewardGiveHandler::Calculate(const RewardInfo& rewardInfo) const {
    return ReadyRewardInfo(rewardInfo, CalculateCount(rewardInfo.element, rewardInfo.count));
}

float LocationResourcesRewardGiveHandler::CalculateCount(const std::string& key, std::string count) const {
    // "@@..." is worked out twice: each "@" takes one turn.
    while (!count.empty() && count[0] == '@') {
        // The rate is queried only when the text uses it. With a rate of 12.5, "@{resource_rate}"
        // becomes "@12.5", then "12.5", and parses as a plain number.
        if (count.find(ResourceRatePlaceholder) != std::string::npos)
            ReplaceAll(count, ResourceRatePlaceholder,
                       FloatToInvariantString(_resourceRates->ResourceRate(key)));
        count.erase(0, 1);
    }
    float value = 0;
    if (TryParseRewardCount(count, value)) return value;
    // Tried second, for text that is more than a number; if this fails too, the reward is worth 0.
    if (ReversePN::TryCalculate(count, value)) return value;
    return 0;
}

bool LocationResourcesRewardGiveHandler::TryProcess(const ReadyRewardInfo& rewardInfo) {
    ResourcesBufferEntity* buffer =
        GetRewardBufferOfResource(ResourcesBufferContextOf(_ecsContext->Contexts()), rewardInfo.element);
    if (!buffer) return false;
    const double current =
        buffer->Has<ResourcesCountComponent>() ? buffer->Get<ResourcesCountComponent>().Value : 0;
    // With 90 held, a limit of 100 and a reward of 30, the buffer ends at 100 and the reward still
    // counts as given.
    buffer->Replace<ResourcesCountComponent>(
        std::min(current + static_cast<double>(rewardInfo.count), RewardLimit(*buffer)));
    return true;
}

} // namespace game
