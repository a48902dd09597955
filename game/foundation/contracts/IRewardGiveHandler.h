#pragma once
// Works out and gives rewards: the amount of a configured reward (a number or an "@" expression)
// and its giving to the gems or the location's resource buffers. The reward popups show amounts
// through it before the rewards are gained.
#include "game/foundation/contracts/ReadyRewardInfo.h"

namespace game {

class IRewardGiveHandler {
public:
    virtual ~IRewardGiveHandler() = default;
    // The amount by the first give handler that deals with the reward's key, else 0.
    [[nodiscard]] virtual ReadyRewardInfo Calculate(const RewardInfo& rewardInfo) = 0;
    // Gives the reward through the first give handler that takes it; false when none did.
    virtual bool Process(const ReadyRewardInfo& rewardInfo) = 0;
};

} // namespace game
