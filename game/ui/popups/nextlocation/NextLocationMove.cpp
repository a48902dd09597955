/*
 * Callers ask CanMove first and call Move only on true, since Move does not check the key itself.
 */
#include "game/ui/popups/nextlocation/NextLocationMove.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/sdk/Value.h"
#include "game/foundation/bootstrap/IActualLocationProvider.h"
#include "game/foundation/bootstrap/LocationSceneSettings.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/services/analytics/AnalyticsConstants.h"
#include "game/services/analytics/IAnalyticsService.h"

namespace game {

// Missing scene settings count as an unknown key and give the same error line.
bool NextLocationMove::CanMove(const std::string& nextLocationKey) const {
    if (sceneSettings && sceneSettings->GetDataByKey(nextLocationKey)) return true;
    eng::Log::Error("No location '{0}' to move to: the scene settings do not know it",
                    eng::Excerpt(nextLocationKey));
    return false;
}

// The event goes out before the location is set, while the completed location is still the current
// one. Each service is optional: without analytics the move still happens, and without a location
// config the event carries an empty id.
void NextLocationMove::Move(const std::string& nextLocationKey) const {
    if (analyticsService) {
        auto params = std::make_shared<eng::sdk::ValueMap>();
        params->Set(LocationParam, locationConfig ? locationConfig->LocationId() : std::string());
        analyticsService->SendEvent(AnalyticsConstants::ActualNetworks, CompleteEvent, std::move(params));
    }
    if (locationSetHandler) locationSetHandler->SetLocation(nextLocationKey);
}

} // namespace game
