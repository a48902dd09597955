#pragma once
// The analytics report of one reward shown to the player: "reward" with the location, where the
// reward comes from, its key and its amount.
#include <memory>
#include <string>

#include "game/services/analytics/EventBase.h"

namespace game {

class RewardAnalyticsData final : public EventBase {
public:
    static constexpr const char* EventName = "reward";

    RewardAnalyticsData(std::string location, std::string origin, std::string type, float amount)
        : EventBase(EventName) {
        Params = std::make_shared<eng::sdk::ValueMap>(eng::sdk::ValueMap{{"location", std::move(location)},
                                                                         {"reward_origin", std::move(origin)},
                                                                         {"reward_type", std::move(type)},
                                                                         {"reward_amount", amount}});
    }
};

} // namespace game
