#pragma once
// A reward with its amount worked out, and the ways a configured reward (RewardInfo) is made from
// an amount or from a reward of the rewards bus.
#include <string>
#include <utility>

#include "game/foundation/contracts/NotifiedElementQueueItem.h"
#include "game/foundation/contracts/RewardElementDTO.h"

namespace game {

// A reward with its amount worked out.
struct ReadyRewardInfo {
    ReadyRewardInfo() = default;
    ReadyRewardInfo(std::string element_, float count_, std::string payload_)
        : element(std::move(element_)), count(count_), payload(std::move(payload_)) {}
    ReadyRewardInfo(const RewardInfo& rewardInfo, float count_)
        : element(rewardInfo.element), count(count_), payload(rewardInfo.payload) {}

    // The reward as a configured one again, its amount written as a number (to queue it).
    [[nodiscard]] RewardInfo ToRaw() const;

    std::string element;
    float count = 0;
    std::string payload;
};

// A reward from a worked-out amount: the count written in the invariant general number format
// (100 as "100", 2.5 as "2.5").
[[nodiscard]] RewardInfo MakeRewardInfo(std::string element, float count, std::string payload);

// The invariant general text of a float: the shortest text that reads back the same float.
[[nodiscard]] std::string FloatToInvariantString(float value);

// A reward of the rewards bus as a configured one: key, count and payload copied unchanged.
[[nodiscard]] RewardInfo MakeRewardInfo(const RewardElementDTO& dto);

} // namespace game
