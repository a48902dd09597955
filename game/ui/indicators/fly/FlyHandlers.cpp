/*
 * Plays the HUD's fly effects on request from the fly service. The base handler holds a
 * subscription to one of the service's streams only while it is enabled, and the derived handlers
 * choose the stream through Listen. An upgrade-bar request runs a timed particle and bounce, while
 * a notification request creates a carrier that flies by itself. Objects that may disappear on the
 * way are held through ObjectRef and looked up again at each use, and waits end with the
 * component's destroy token.
 */
#include "game/ui/indicators/fly/FlyHandlers.h"

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/gui/particles/BaseParticleHandler.h"
#include "game/gui/ui/BounceButtonHandler.h"
#include "game/meta/flight/CompleteOrderService.h"
#include "game/ui/indicators/notifications/LocalNotificationUIController.h"

namespace game {

// May run again with another service: Clear drops the earlier subscriptions but leaves the
// container usable for those added below.
void FlyEffectHandler::Construct(std::shared_ptr<IFlyService> flyService) {
    _flyService = std::move(flyService);
    _disposable.Clear();
    // Seeded from the present state before subscribing, because the component may already have
    // been enabled when the injection comes; OnEnable and OnDisable keep it current afterwards.
    _onEnabled.SetValue(gameObject().ActiveInHierarchy() && Enabled());
    _onEnabled
        .Subscribe([this](const bool& on) {
            // The former listener goes first, so there are never two subscriptions playing one
            // request twice.
            if (_listening) {
                _disposable.Remove(_listening);
                _listening = nullptr;
            }
            if (on && _flyService) _listening = _disposable.Add(Listen(*_flyService));
        })
        .AddTo(_disposable);
}

eng::rx::Subscription FlyToNotificationsHandler::Listen(IFlyService& flyService) {
    return flyService.OnFlyProgressBarMain().Subscribe(
        [this](const float& delay) { eng::async::Forget(Play(delay)); });
}

// Each request runs its own Play, so close requests overlap. Disabling the handler stops new
// requests but not a running Play, which ends early only when the component is destroyed. With a
// delay of 0.5 the particle plays at 0.5 s and the bounce follows at 0.8 s; a delay of zero or
// less skips the first wait.
eng::async::Task<> FlyToNotificationsHandler::Play(float delay) {
    const eng::async::CancellationToken token = DestroyToken();
    if (delay > 0 &&
        !co_await eng::async::SuppressCancel(eng::async::Delay(delay, eng::TimeKind::Scaled, token)))
        co_return;
    if (BaseParticleHandler* particle = particleHandler.Get()) particle->Play();
    if (!co_await eng::async::SuppressCancel(
            eng::async::Delay(BounceAfterSeconds, eng::TimeKind::Scaled, token)))
        co_return;
    if (BaseBounceButtonHandler* bounce = bounceButtonHandler.Get()) bounce->BounceOnce();
}

void ElementWrapperForProgressElements::StartFly(eng::Transform* t, eng::Transform* toTransform,
                                                 float delay) {
    if (!t) return;
    // The carrier moves onto the source before the copy is made and before start is read, so the
    // flight begins where the element is seen.
    transform().SetPosition(t->Position());
    eng::GameObject& copy = CompleteOrderService::CopyPicture(t->gameObject(), gameObject());
    copy.transform().SetLocalScale({CopyScale, CopyScale, CopyScale});
    const eng::Vector3 start = transform().Position();
    const eng::ObjectRef<eng::GameObject> carrier(&gameObject());
    // A null destination gives an empty reference, and the step below then returns without moving
    // the carrier. The same happens when the target is destroyed during the flight.
    const eng::ObjectRef<eng::GameObject> target(toTransform ? &toTransform->gameObject() : nullptr);
    const FlyElementDynamicConfig c = config;
    eng::tween::To(
        [carrier, target, start, c](float f) {
            eng::GameObject* self = carrier.Get();
            const eng::GameObject* to = target.Get();
            if (!self || !to) return;
            // Read at every step so that a moving target is followed. With start.x 100, target x
            // 300 and a curve value of 0.25 the carrier stands at x 150; z is left as it is.
            const eng::Vector3 at = to->transform().Position();
            self->transform().SetPosition({start.x + (at.x - start.x) * c.xCurve.Evaluate(f),
                                           start.y + (at.y - start.y) * c.yCurve.Evaluate(f),
                                           self->transform().Position().z});
        },
        0, 1, c.flyDuration)
        ->SetDelay(c.flyDelay + delay)
        .SetTarget(&gameObject());
    eng::tween::To([carrier] { return carrier ? carrier->transform().LocalScale().x : 1.0f; },
                   [carrier](float s) {
                       if (eng::GameObject* self = carrier.Get()) self->transform().SetLocalScale({s, s, s});
                   },
                   c.endScale, c.scaleDuration)
        ->SetEase(c.scaleCurve)
        .SetDelay(c.scaleDelay + delay)
        .SetTarget(&gameObject());
    // Runs on its own clock rather than on the tweens' completion: with particlePlayDelay 1 and
    // delay 0.5 the copy is hidden at 1.5 s and the carrier destroyed at 6.5 s.
    eng::async::Forget(End(eng::ObjectRef<eng::GameObject>(&copy), c.particlePlayDelay + delay));
}

eng::async::Task<> ElementWrapperForProgressElements::End(eng::ObjectRef<eng::GameObject> copy,
                                                          float seconds) {
    const eng::async::CancellationToken token = DestroyToken();
    if (seconds > 0 &&
        !co_await eng::async::SuppressCancel(eng::async::Delay(seconds, eng::TimeKind::Scaled, token)))
        co_return;
    // Only the copy is hidden; the carrier stays for LingerSeconds so that the particle has time
    // to play.
    if (eng::GameObject* shown = copy.Get()) shown->SetActive(false);
    if (BaseParticleHandler* particle = particleHandler.Get()) particle->Play();
    if (!co_await eng::async::SuppressCancel(eng::async::Delay(LingerSeconds, eng::TimeKind::Scaled, token)))
        co_return;
    eng::Destroy(&gameObject());
}

eng::rx::Subscription FlyToProgressBarHandler::Listen(IFlyService& flyService) {
    return flyService.OnFlyProgressBarNotification().Subscribe(
        [this](const IFlyService::NotificationFlight& flight) {
            eng::GameObject* carrier = eng::Instantiate(elementPrefab, &gameObject());
            auto* wrapper = carrier ? carrier->GetComponent<ElementWrapperForProgressElements>() : nullptr;
            if (!wrapper) return;
            // The newest card is taken when the request arrives, not when its delay has passed, so
            // a card added in between does not become the target.
            LocalNotificationUIController* notifications = notificationsController.Get();
            wrapper->StartFly(flight.first, notifications ? notifications->Last() : nullptr, flight.second);
        });
}

} // namespace game
