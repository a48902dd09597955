#pragma once
// The move to the next location that the next-location popup and the quests window offer: the
// completed location is reported ("location_complete" with "location" = its id, to the game's
// networks) and the next location is set, which makes the bootstrap load its scene. A key that the
// scene settings do not know moves nowhere: one error line, no event, and the offer stays open.
#include "game/foundation/bootstrap/IActualLocationProvider.h"
#include "game/foundation/bootstrap/LocationSceneSettings.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/services/analytics/IAnalyticsService.h"
#include <memory>
#include <string>

namespace game {

struct NextLocationMove {
    static constexpr const char* CompleteEvent = "location_complete";
    static constexpr const char* LocationParam = "location";

    std::shared_ptr<const LocationConfig> locationConfig;
    std::shared_ptr<const LocationSceneSettings> sceneSettings;
    std::shared_ptr<ILocationSetHandler> locationSetHandler;
    std::shared_ptr<IAnalyticsService> analyticsService;

    // True when the scene settings know the key; otherwise the error line.
    [[nodiscard]] bool CanMove(const std::string& nextLocationKey) const;
    // The report, then the switch.
    void Move(const std::string& nextLocationKey) const;
};

} // namespace game
