#pragma once
// Reports the launch when it is created: "launch_first_time" on the device's first launch
// ("FirstLaunchHandler_IsFirstLaunch" is then stored as 0 and flushed), "application_launch", and
// "af_app_opened" to the attribution network alone.
#include <memory>

#include "engine/di/Deps.h"
#include "game/foundation/data/IDataManager.h"
#include "game/services/analytics/IAnalyticsAdapter.h"

namespace game {

class GameLaunchHandler final {
public:
    using Inject = eng::di::Deps<IAnalyticsAdapter, IDataManager>;
    GameLaunchHandler(std::shared_ptr<IAnalyticsAdapter> analyticsAdapter,
                      std::shared_ptr<IDataManager> data);

    static constexpr const char* IsFirstLaunchKey = "FirstLaunchHandler_IsFirstLaunch";
    static constexpr const char* Platform = "GP";
};

} // namespace game
