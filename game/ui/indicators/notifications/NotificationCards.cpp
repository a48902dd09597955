/*
 * Fills the notification cards and decides how long each notification lives. Initialize wires the
 * button, icon and texts of a card, then most kinds start DisposeAfter, which disposes the
 * notification after a delay; the shortage card instead waits for its model to say it should no
 * longer show. Disposing the notification does not remove the card: that is the card's own
 * Dispose, which drops its subscriptions and icon and then destroys its object. Coroutines and
 * callbacks can outlast a card, so they hold object references, copies or the notification itself.
 */
#include "game/ui/indicators/notifications/NotificationCards.h"

#include <cmath>

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/core/Log.h"
#include "engine/rx/Operators.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/ActualResourceProcessConfig.h"
#include "game/foundation/contracts/LocationUiConfig.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/particles/BaseParticleHandler.h"
#include "game/gui/ui/Button.h"
#include "game/ui/indicators/format/Formatter.h"
#include "game/ui/indicators/notifications/NotificationListeners.h"

namespace game {
namespace {

void SetActive(const eng::ObjectRef<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.Get()) o->SetActive(active);
}

// Without a button nothing is subscribed; otherwise the action stays connected until the given
// composite is cleared.
void OnClick(const eng::ObjectRef<Button>& button, eng::rx::CompositeDisposable& into,
             std::function<void()> action) {
    if (Button* b = button.Get())
        b->OnClick().Subscribe([action = std::move(action)](Button*) { action(); }).AddTo(into);
}

void SendCommand(const char* command, const std::string& payload) {
    // To InterfaceOpenHandler (ui/planes), which opens the panel; an open quests or tasks window hides.
    if (UiInputBus::IsInitialized()) UiInputBus::Send<std::string>(command, payload);
}

} // namespace

// ---- base ------------------------------------------------------------------------------------

void LocalNotificationUIElement::Dispose() {
    // Overrides release their own things first and call this last, since it asks for the object's
    // destruction.
    Disposable.Clear();
    eng::Destroy(&gameObject());
}

// The notification is taken by value, so the coroutine keeps it alive while it waits. Destroying
// the card cancels the delay, but the cancel is suppressed and the notification is still disposed.
// After the wait the card may be gone, so only the parameter is touched.
eng::async::Task<> LocalNotificationUIElement::DisposeAfter(LocationNotificationPtr notification,
                                                            float seconds) {
    co_await eng::async::SuppressCancel(eng::async::Delay(seconds, eng::TimeKind::Scaled, DestroyToken()));
    if (notification) notification->Dispose();
}

void SimpleLocationNotificationUIElement::Initialize(LocationNotificationPtr locationNotification) {
    eng::async::Forget(DisposeAfter(std::move(locationNotification), ShowSeconds));
}

void BuildingIconCard::LoadIcon(const std::shared_ptr<const LocationConfig>& locationConfig,
                                const std::string& buildingKey) {
    // Released even if no new icon can be found, so a reused card never shows the icon of an
    // earlier building.
    ReleaseIcon();
    const LocationUiConfig* ui = locationConfig ? locationConfig->LocationUiConfig() : nullptr;
    std::string address;
    eng::GameObject* root = iconRoot.Get();
    if (!root || !ui || !ui->TryGetLocationIcon(buildingKey, address) || address.empty()) return;
    _icon = eng::Instantiate(address, root);
}

void BuildingIconCard::ReleaseIcon() {
    if (eng::GameObject* icon = _icon.Get()) eng::Destroy(icon);
    _icon = nullptr;
}

void BuildingIconCard::Dispose() {
    ReleaseIcon();
    _compositeDisposable.Clear();
    LocalNotificationUIElement::Dispose();
}

// ---- building ----------------------------------------------------------------------------------

void ConstructBuildingNotification::Initialize(LocationNotificationPtr locationNotification) {
    const auto* built = dynamic_cast<const ConstructBuildingUpgradeListener::NewBuildingNotification*>(
        locationNotification.get());
    // A notification of another kind is ended at once rather than left on a card that would never
    // time out.
    if (!built) {
        if (locationNotification) locationNotification->Dispose();
        return;
    }
    _compositeDisposable.Clear();
    // Copied so that a click does not depend on the notification still being alive.
    const std::string key = built->Key();
    OnClick(enterBuildingButton, _compositeDisposable, [key] { SendCommand(OpenCommand, key); });
    LoadIcon(_locationConfig, key);
    eng::async::Forget(DisposeAfter(std::move(locationNotification), ShowSeconds));
}

// ---- expedition --------------------------------------------------------------------------------

void ExpeditionLocationNotificationUIElement::Initialize(LocationNotificationPtr locationNotification) {
    // Nothing is read from the notification, so its kind is not checked here. Clearing first keeps
    // a repeated Initialize from sending the command twice for one click.
    _disposable.Clear();
    OnClick(enterBuildingButton, _disposable, [] {
        // To ExpeditionPopupHandler (ui/popups/expedition), which shows the expedition popup.
        if (UiInputBus::IsInitialized()) UiInputBus::Send(OpenCommand);
    });
    eng::async::Forget(DisposeAfter(std::move(locationNotification), ShowSeconds));
}

void ExpeditionLocationNotificationUIElement::Dispose() {
    _disposable.Clear();
    LocalNotificationUIElement::Dispose();
}

// ---- order -------------------------------------------------------------------------------------

eng::Transform* OrderCompleteNotification::SlideRoot() const {
    eng::GameObject* root = slideRoot.Get();
    return root ? &root->transform() : nullptr;
}

void OrderCompleteNotification::Initialize(LocationNotificationPtr locationNotification) {
    const auto* order =
        dynamic_cast<const LocationOrderListener::OrderCompleteNotification*>(locationNotification.get());
    if (!order) {
        if (locationNotification) locationNotification->Dispose();
        return;
    }
    _compositeDisposable.Clear();
    const std::string buildingId = order->BuildingId;
    LoadIcon(_locationConfig, buildingId);
    const BuildingEntity* building =
        ecsContext ? GetEntityWithKey(BuildingContextOf(ecsContext->Contexts()), buildingId) : nullptr;
    // An order whose id matches no building counts as daily, and so does one shown without an
    // ecsContext. Such a card gets no button action and no slider, and the controller picks its
    // sound by this flag.
    _isDaily = building == nullptr;
    float from = 0;
    float to = 0;
    bool slider = false;
    if (building) {
        OnClick(enterBuildingButton, _compositeDisposable,
                [buildingId] { SendCommand(OpenCommand, buildingId); });
        const int free =
            building->Has<FreePowerCountComponent>() ? building->Get<FreePowerCountComponent>().Value : 0;
        const int need =
            building->Has<UpgradeByPowerComponent>() ? building->Get<UpgradeByPowerComponent>().Value : 0;
        // A building without a positive need has no progress to show (the shares would be a
        // division by zero).
        slider = need > 0;
        // The bar shows the step this order added: with 3 free and 5 needed it moves from 0.4 to
        // 0.6.
        if (slider) {
            from = static_cast<float>(free - 1) / static_cast<float>(need);
            to = static_cast<float>(free) / static_cast<float>(need);
        }
    }
    SetActive(withSliderText, slider);
    SetActive(noSliderText, !slider);
    if (eng::Slider* bar = _slider.Get()) {
        bar->gameObject().SetActive(slider);
        // Set now so that the bar already stands at its old share during the delays before it
        // moves.
        if (slider) bar->SetValue(from);
    }
    eng::async::Forget(Run(std::move(locationNotification), from, to, slider));
}

// With a slider the notification lives for ParticleDelay plus ShowSeconds, without one for
// ShowSeconds alone. The bar's tween is not awaited and runs within the second wait.
eng::async::Task<> OrderCompleteNotification::Run(LocationNotificationPtr notification, float from, float to,
                                                  bool slider) {
    if (slider) {
        const bool waited = co_await eng::async::SuppressCancel(
            eng::async::Delay(ParticleDelay, eng::TimeKind::Scaled, DestroyToken()));
        // A cancelled wait means the card is being destroyed, so its fields are left alone and
        // just the notification is ended.
        if (!waited) {
            if (notification) notification->Dispose();
            co_return;
        }
        if (BaseParticleHandler* particle = particleHandler.Get()) particle->Play();
        const eng::ObjectRef<eng::Slider> bar = _slider;
        // Interpolates over a 0 to 1 progress: from 0.4 to 0.6, a progress of 0.5 sets 0.5.
        eng::tween::To(
            [bar, from, to](float t) {
                if (eng::Slider* s = bar.Get()) s->SetValue(from + (to - from) * t);
            },
            0, 1, SlideSeconds)
            ->SetDelay(SlideDelay)
            .SetTarget(this);
    }
    co_await DisposeAfter(std::move(notification), ShowSeconds);
}

// ---- exhaustion --------------------------------------------------------------------------------

std::string ResourceExhaustingUIElement::TimerText(float seconds) {
    // Infinity and NaN cannot be converted to an integer, so they are shown as zero time.
    // Fractions are cut off, not rounded, and minutes are not folded into hours: 125.7 gives 2m 5s
    // and 3725 gives 62m 5s.
    if (!std::isfinite(seconds)) seconds = 0;
    const double total = seconds;
    const auto minutes = static_cast<int64_t>(std::trunc(total / 60));
    const auto rest = static_cast<int64_t>(std::trunc(total - static_cast<double>(minutes) * 60));
    return Formatter::Format("{0}m {1}s", minutes, rest);
}

// Gives the building of the first visible manufacturer that takes this resource as input; with
// several, the group's order decides. An empty string means none was found, and the click then
// sends nothing.
std::string ResourceExhaustingUIElement::ConsumingBuilding(const std::string& resourceKey) const {
    if (!_ecsContext) return {};
    using M = eng::ecs::Matchers<ResourceManufacturerEntity>;
    auto& manufacturers =
        ResourceManufacturerContextOf(_ecsContext->Contexts())
            .GetGroup(M::AllOf<Visible, ManufactureResourcesInfoComponent, BuildReferenceComponent>());
    for (ResourceManufacturerEntity* manufacturer : manufacturers.GetEntities()) {
        const auto& in = manufacturer->Get<ManufactureResourcesInfoComponent>().InResources;
        if (!in) continue;
        for (const ResourceInInfo& resource : *in)
            if (resource.ResourceKey == resourceKey) return manufacturer->Get<BuildReferenceComponent>().Key;
    }
    return {};
}

void ResourceExhaustingUIElement::Initialize(LocationNotificationPtr locationNotification) {
    const auto* shortage = dynamic_cast<const ResourceExhaustionListener::ResourceExhaustionNotification*>(
        locationNotification.get());
    // The model supplies all that the card displays, so a shortage without one is ended like a
    // notification of the wrong kind.
    if (!shortage || !shortage->Model) {
        if (locationNotification) locationNotification->Dispose();
        return;
    }
    try {
        _disposables.Clear();
        _locationNotification = locationNotification;
        _model = shortage->Model;
        const std::string resource = _model->ResourceKey();
        // The building is looked up at the click, not now, because manufacturers may change while
        // the card is up. Dispose clears this subscription before the card goes, which the
        // captured this relies on.
        OnClick(goToFurnaceButton, _disposables, [this, resource] {
            const std::string building = ConsumingBuilding(resource);
            if (!building.empty()) SendCommand(OpenCommand, building);
        });
        if (eng::GameObject* root = iconRoot.Get(); root && !_model->IconGUID().empty())
            _icon = eng::Instantiate(_model->IconGUID(), root);
        if (eng::Text* label = description.Get()) label->SetText(_model->Description());
        const eng::ObjectRef<eng::Text> timer = timerText;
        _model->RemainingTime()
            .Subscribe([timer](const float& seconds) {
                if (eng::Text* label = timer.Get()) label->SetText(TimerText(seconds));
            })
            .AddTo(_disposables);
        // The callback takes no ownership of the notification and does nothing once it is gone. If
        // false arrives during Subscribe, the notification ends inside Initialize, and the
        // controller notices that through IsDisposed.
        const std::weak_ptr<ILocationNotification> weak = locationNotification;
        _model->ShouldShow()
            .Subscribe([weak](const bool& show) {
                if (show) return;
                if (const auto notification = weak.lock()) notification->Dispose();
            })
            .AddTo(_disposables);
    } catch (const std::exception& error) {
        // The parameter was copied above, not moved, so it is still valid here. Ending the
        // notification makes the controller slide the half-filled card out.
        eng::Log::Error("The shortage card could not be shown: {0}", error.what());
        locationNotification->Dispose();
    }
}

// Subscriptions go first, so no timer or visibility value reaches a card that is being taken down.
void ResourceExhaustingUIElement::Dispose() {
    _disposables.Clear();
    if (eng::GameObject* icon = _icon.Get()) eng::Destroy(icon);
    _icon = nullptr;
    LocalNotificationUIElement::Dispose();
}

} // namespace game
