#pragma once
// The analytics report of a building's new level: "building_upgrade" with "location" (the location's
// key), "building" (the building's title, lower-cased by the sender) and "building_level".
#include <memory>
#include <string>
#include <utility>

#include "game/services/analytics/EventBase.h"

namespace game {

class UpgradeBuildingEvent final : public EventBase {
public:
    static constexpr const char* EventName = "building_upgrade";

    UpgradeBuildingEvent(std::string locationKey, std::string buildingKey, int level) : EventBase(EventName) {
        Params = std::make_shared<const eng::sdk::ValueMap>(
            eng::sdk::ValueMap{{"location", std::move(locationKey)},
                               {"building", std::move(buildingKey)},
                               {"building_level", level}});
    }
};

} // namespace game
