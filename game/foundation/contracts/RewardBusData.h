#pragma once
// The payload of a "give" message on the rewards bus: the rewards and where they come from (the
// source goes to the analytics).
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/contracts/RewardElementDTO.h"
#include "game/foundation/events/BusData.h"

namespace game {

class RewardBusData final : public BusData {
public:
    // The rewards bus and its one message key.
    static constexpr const char* BusKey = "_ingame_rewards_";
    static constexpr const char* GiveKey = "give";

    explicit RewardBusData(RewardElementDTO value, std::string source = {})
        : _value{std::move(value)}, _source(std::move(source)) {}
    // Keeps a copy of the rewards.
    explicit RewardBusData(std::vector<RewardElementDTO> values, std::string source = {})
        : _value(std::move(values)), _source(std::move(source)) {}

    [[nodiscard]] const std::vector<RewardElementDTO>& Value() const { return _value; }
    [[nodiscard]] const std::string& Source() const { return _source; }

private:
    std::vector<RewardElementDTO> _value;
    std::string _source;
};

} // namespace game
