#pragma once
// One kind of reward the reward give handler deals with (gems, location resources): whether a
// reward key is its kind, the amount of a configured reward, and the giving.
#include <string>

#include "game/foundation/contracts/ReadyRewardInfo.h"

namespace game {

class BaseHandler {
public:
    virtual ~BaseHandler() = default;
    [[nodiscard]] virtual bool ProcessSame(const std::string& reward, const std::string& count,
                                           const std::string& payload) const = 0;
    // True when it gave the reward.
    virtual bool TryProcess(const ReadyRewardInfo& rewardInfo) = 0;
    [[nodiscard]] virtual ReadyRewardInfo Calculate(const RewardInfo& rewardInfo) const = 0;
};

// A plain count: the whole text as a number with a point as decimal separator, else none.
[[nodiscard]] bool TryParseRewardCount(const std::string& text, float& value);

} // namespace game
