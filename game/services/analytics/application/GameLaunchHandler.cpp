/*
 * Does all its work in the constructor, so neither dependency is kept.
 */
#include "game/services/analytics/application/GameLaunchHandler.h"

#include "game/services/analytics/application/LaunchEvents.h"

namespace game {

GameLaunchHandler::GameLaunchHandler(std::shared_ptr<IAnalyticsAdapter> analyticsAdapter,
                                     std::shared_ptr<IDataManager> data) {
    // The default of 1 makes a device with nothing stored count as a first launch; the 0 stored
    // below stops a repeat.
    if (data->GetInt(IsFirstLaunchKey, 1) == 1) {
        analyticsAdapter->SendEvent(FirstLaunchEvent(Platform));
        data->SetInt(IsFirstLaunchKey, 0, true);
    }
    analyticsAdapter->SendEvent(ApplicationLaunchEvent());
    analyticsAdapter->SendEvent(AnalyticsNetwork::Appsflyer, ApplicationLaunchAppsflyerEvent());
}

} // namespace game
