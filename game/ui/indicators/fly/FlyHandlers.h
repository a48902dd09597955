#pragma once
// The HUD's two fly effects, each played by a handler while it is enabled (an effect asked for
// while its handler is disabled is not played, then or later):
//
//   FlyToNotificationsHandler  the upgrade-bar effect: after the asked delay its particle plays,
//                              and 0.3 s later its button bounces once
//   FlyToProgressBarHandler    the notification flight: a carrier (ElementWrapperForProgressElements)
//                              takes a copy of the element from where it is to the newest order
//                              card (LocalNotificationUIController::Last), shrinking, and vanishes
//                              in its particle; with no order card newest it stays where it began
//
// A flight's three timelines run apart, as its configuration times them: the way (x and y shares
// of the way by their curves, following a moving target), the carrier's scale, and the end (copy
// hidden, particle played, the carrier destroyed 5 s later).
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/IFlyService.h"
#include "game/meta/flight/FlyElementDynamicConfig.h"

namespace eng {
class Transform;
}

namespace game {

class BaseBounceButtonHandler;
class BaseParticleHandler;
class LocalNotificationUIController;

// Follows the component's enabled state: on while enabled, from the injection on.
class FlyEffectHandler : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<IFlyService>;
    void Construct(std::shared_ptr<IFlyService> flyService);

protected:
    virtual eng::rx::Subscription Listen(IFlyService& flyService) = 0;
    void OnEnable() override { _onEnabled.SetValue(true); }
    void OnDisable() override { _onEnabled.SetValue(false); }
    void OnDestroy() override { _disposable.Dispose(); }

private:
    std::shared_ptr<IFlyService> _flyService;
    eng::rx::ReactiveProperty<bool> _onEnabled{false};
    eng::rx::CompositeDisposable _disposable;
    std::shared_ptr<eng::rx::IDisposable> _listening;
};

class FlyToNotificationsHandler final : public FlyEffectHandler {
public:
    static constexpr float BounceAfterSeconds = 0.3f;

    eng::ObjectRef<BaseParticleHandler> particleHandler;         // may be absent
    eng::ObjectRef<BaseBounceButtonHandler> bounceButtonHandler; // may be absent

protected:
    eng::rx::Subscription Listen(IFlyService& flyService) override;

private:
    eng::async::Task<> Play(float delay);
};

class ElementWrapperForProgressElements final : public eng::Component {
public:
    static constexpr float CopyScale = 0.39899f;
    static constexpr float LingerSeconds = 5;

    FlyElementDynamicConfig config;
    eng::ObjectRef<BaseParticleHandler> particleHandler;

    void StartFly(eng::Transform* t, eng::Transform* toTransform, float delay);

private:
    eng::async::Task<> End(eng::ObjectRef<eng::GameObject> copy, float seconds);
};

class FlyToProgressBarHandler final : public FlyEffectHandler {
public:
    eng::ObjectRef<LocalNotificationUIController> notificationsController;
    std::string elementPrefab; // the carrier's template

protected:
    eng::rx::Subscription Listen(IFlyService& flyService) override;
};

} // namespace game
