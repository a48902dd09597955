#pragma once
// The location's fly-effect switchboard: each request goes at once to the current subscribers of
// its stream and is not kept.
#include "engine/rx/Subject.h"
#include "game/foundation/contracts/IFlyService.h"

namespace game {

class FlyElementsService final : public IFlyService {
public:
    [[nodiscard]] eng::rx::Observable<float> OnFlyProgressBarMain() const override {
        return _onFlyProgressBarMain.AsObservable();
    }
    [[nodiscard]] eng::rx::Observable<NotificationFlight> OnFlyProgressBarNotification() const override {
        return _onFlyProgressBarNotification.AsObservable();
    }
    void FlyElementToUpgradeProgressBar(float delay) override { _onFlyProgressBarMain.OnNext(delay); }
    void FlyElementToNotificationBar(eng::Transform* reference, float delay) override {
        _onFlyProgressBarNotification.OnNext(NotificationFlight{reference, delay});
    }

private:
    eng::rx::Subject<float> _onFlyProgressBarMain;
    eng::rx::Subject<NotificationFlight> _onFlyProgressBarNotification;
};

} // namespace game
