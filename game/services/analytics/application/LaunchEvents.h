#pragma once
// The application's launch events.
#include <memory>
#include <string>
#include <utility>

#include "game/services/analytics/EventBase.h"

namespace game {

// The very first launch on a device; source names the store ("GP").
class FirstLaunchEvent final : public EventBase {
public:
    explicit FirstLaunchEvent(std::string source) : EventBase("launch_first_time") {
        Params =
            std::make_shared<const eng::sdk::ValueMap>(eng::sdk::ValueMap{{"platform", std::move(source)}});
    }
};

class ApplicationLaunchEvent final : public EventBase {
public:
    ApplicationLaunchEvent() : EventBase("application_launch") {}
};

// The launch as the attribution network names it.
class ApplicationLaunchAppsflyerEvent final : public EventBase {
public:
    ApplicationLaunchAppsflyerEvent() : EventBase("af_app_opened") {}
};

} // namespace game
