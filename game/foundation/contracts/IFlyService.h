#pragma once
// The HUD's switchboard of fly effects: a part of the interface asks for an effect, the HUD
// handlers that are subscribed play it. Nothing is stored: an effect asked for while nobody
// listens is lost.
#include <utility>

#include "engine/rx/Observable.h"

namespace eng {
class Transform;
}

namespace game {

class IFlyService {
public:
    // The element to copy and the delay in seconds.
    using NotificationFlight = std::pair<eng::Transform*, float>;

    virtual ~IFlyService() = default;
    // The delay in seconds of each upgrade-bar effect.
    [[nodiscard]] virtual eng::rx::Observable<float> OnFlyProgressBarMain() const = 0;
    [[nodiscard]] virtual eng::rx::Observable<NotificationFlight> OnFlyProgressBarNotification() const = 0;
    virtual void FlyElementToUpgradeProgressBar(float delay) = 0;
    virtual void FlyElementToNotificationBar(eng::Transform* reference, float delay) = 0;
};

} // namespace game
