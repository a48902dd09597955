/*
 * Works out gem rewards and adds them to the gem service; Calculate turns the configured text into
 * an amount, and TryProcess pays it out.
 */
#include "game/ui/indicators/rewards/GemGiveHandler.h"

#include "engine/core/Log.h"
#include "game/ui/indicators/rewards/ReversePN.h"

namespace game {

bool GemGiveHandler::ProcessSame(const std::string& reward, const std::string&, const std::string&) const {
    return IsGemReward(reward);
}

bool GemGiveHandler::TryProcess(const ReadyRewardInfo& rewardInfo) {
    // Written as a negated comparison so that NaN is refused along with zero and negative amounts.
    if (!IsGemReward(rewardInfo.element) || !(rewardInfo.count > 0)) return false;
    _gemService->AddGems(rewardInfo.count);
    return true;
}

ReadyRewardInfo GemGiveHandler::Calculate(const RewardInfo& rewardInfo) const {
    float amount = 0;
    const std::string& count = rewardInfo.count;
    if (!count.empty() && count[0] == '@') {
        try {
            amount = ReversePN::Calculate(std::string_view(count).substr(1));
        } catch (const ReversePN::Error&) {
            // A failed expression is logged and becomes 0, which TryProcess then declines.
            eng::Log::Error(ExpressionError);
            amount = 0;
        }
    } else if (!TryParseRewardCount(count, amount)) {
        amount = 0;
    }
    return ReadyRewardInfo(rewardInfo, amount);
}

} // namespace game
