#include "game/ui/indicators/rewards/LocationResourcesRewardGiveHandler.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ui/indicators/rewards/ReversePN.h"

namespace game {
namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

bool LocationResourcesRewardGiveHandler::ProcessSame(const std::string& reward, const std::string&,
                                                     const std::string&) const {
    return !GetEntitiesWithResourceKey(_ecsContext->Contexts().resourcesBuffer, reward).empty();
}

ReadyRewardInfo LocationResourcesRewardGiveHandler::Calculate(const RewardInfo& rewardInfo) const {
    return ReadyRewardInfo(rewardInfo, CalculateCount(rewardInfo.element, rewardInfo.count));
}

float LocationResourcesRewardGiveHandler::CalculateCount(const std::string& key, std::string count) const {
    // "@@..." is worked out twice: each "@" takes one turn.
    while (!count.empty() && count[0] == '@') {
        if (count.find(ResourceRatePlaceholder) != std::string::npos)
            ReplaceAll(count, ResourceRatePlaceholder,
                       FloatToInvariantString(_resourceRates->ResourceRate(key)));
        count.erase(0, 1);
    }
    float value = 0;
    if (TryParseRewardCount(count, value)) return value;
    if (ReversePN::TryCalculate(count, value)) return value;
    return 0;
}

bool LocationResourcesRewardGiveHandler::TryProcess(const ReadyRewardInfo& rewardInfo) {
    std::vector<ResourcesBufferEntity*> buffers =
        GetEntitiesWithResourceKey(_ecsContext->Contexts().resourcesBuffer, rewardInfo.element).ToVector();
    if (buffers.empty()) return false;
    const auto unbounded = std::find_if(buffers.begin(), buffers.end(), [](ResourcesBufferEntity* buffer) {
        return !buffer->Has<MaxResourcesCountComponent>();
    });
    ResourcesBufferEntity* buffer = unbounded != buffers.end() ? *unbounded : buffers.front();

    float limit = buffer->Has<MaxResourcesCountComponent>()
                      ? static_cast<float>(buffer->Get<MaxResourcesCountComponent>().Value)
                      : std::numeric_limits<float>::max();
    if (buffer->Has<TooMaxResourcesCountComponent>())
        limit = std::max(limit, static_cast<float>(buffer->Get<TooMaxResourcesCountComponent>().Value));
    const float current = buffer->Has<ResourcesCountComponent>()
                              ? static_cast<float>(buffer->Get<ResourcesCountComponent>().Value)
                              : 0;
    buffer->Replace<ResourcesCountComponent>(
        static_cast<double>(std::min(current + rewardInfo.count, limit)));
    return true;
}

} // namespace game
