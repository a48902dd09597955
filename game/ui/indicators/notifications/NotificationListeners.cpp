/*
 * Turns events of the location into notifications and hands them to the shared sender. Most
 * listeners subscribe to the notifications bus in their constructor, while the new-day listener
 * polls the location's clock and the expedition listener watches two observable flags. The
 * installer waits for the save to be loaded, then builds the whole set through the container.
 * Subscriptions capture a bare this, so a listener must be disposed before its last reference
 * goes.
 */
#include "game/ui/indicators/notifications/NotificationListeners.h"

#include "engine/di/Container.h"
#include "engine/rx/CombineLatest.h"
#include "engine/rx/Operators.h"
#include "engine/rx/Sources.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/foundation/events/IBus.h"

namespace game {

ConstructBuildingUpgradeListener::ConstructBuildingUpgradeListener(
    std::shared_ptr<ILocationNotificationSender> sender, std::shared_ptr<IEventBusesProvider> buses)
    : LocationNotificationListener(std::move(sender)) {
    // The string form of the trigger delivers the building key itself, which the notification
    // stores as its own copy. AddTo ties the subscription to the base class's Dispose.
    buses->Get(NotificationsBusName)
        .OnTriggeredKeyString(Key)
        .Subscribe([this](const std::string& key) { Send(std::make_shared<NewBuildingNotification>(key)); })
        .AddTo(_disposable);
}

WarmerCheckHandler::WarmerCheckHandler(std::shared_ptr<ILocationNotificationSender> sender,
                                       std::shared_ptr<IEventBusesProvider> buses)
    : LocationNotificationListener(std::move(sender)) {
    // The payload is left unread because the notification has no data of its own; its C++ type
    // alone says what happened.
    buses->Get(NotificationsBusName)
        .OnTriggeredKey(Key)
        .Subscribe([this](const std::shared_ptr<BusData>&) { Send(std::make_shared<WarmNotification>()); })
        .AddTo(_disposable);
}

NewColonistListener::NewColonistListener(std::shared_ptr<ILocationNotificationSender> sender,
                                         std::shared_ptr<IEventBusesProvider> buses)
    : LocationNotificationListener(std::move(sender)) {
    buses->Get(NotificationsBusName)
        .OnTriggeredKey(Key)
        .Subscribe(
            [this](const std::shared_ptr<BusData>&) { Send(std::make_shared<ColonistNotification>()); })
        .AddTo(_disposable);
}

NewDayListener::NewDayListener(std::shared_ptr<ILocationNotificationSender> sender,
                               std::shared_ptr<IEcsContext> ecsContext)
    : LocationNotificationListener(std::move(sender)), _ecsContext(std::move(ecsContext)) {
    // Unscaled time keeps the checks half a second apart in real time, whatever the speed of the
    // game.
    eng::rx::Interval(CheckPeriodSeconds, eng::TimeKind::Unscaled)
        .Subscribe([this](const int64_t&) { Check(); })
        .AddTo(_disposable);
}

// Compares the location's clock with the reading of the previous check and sends once when the
// morning boundary lies between them.
void NewDayListener::Check() {
    const LocationEntity* location =
        _ecsContext ? LocationContextOf(_ecsContext->Contexts()).GetLocationEntity() : nullptr;
    // Leaving here keeps the old reading, so the next successful check compares across the gap.
    if (!location || !location->Has<CurrentTimeComponent>()) return;
    const eng::DateTime now = location->Get<CurrentTimeComponent>().Value;
    // The first check has no earlier reading and only stores one. 05:59 followed by 06:00 sends,
    // as does 04:10 followed by 07:00; 06:00 followed by 06:01 does not, because the earlier hour
    // is already past 5.
    if (prevTimeCheck && prevTimeCheck->Hour() <= LastNightHour && now.Hour() >= MorningHour)
        Send(std::make_shared<NewDayNotification>());
    // Stored after the comparison; storing it before would compare the time with itself and never
    // send.
    prevTimeCheck = now;
}

ExpeditionListener::ExpeditionListener(std::shared_ptr<ILocationNotificationSender> sender,
                                       std::shared_ptr<IExpeditionService> expeditionService)
    : LocationNotificationListener(std::move(sender)), _expeditionService(std::move(expeditionService)) {
    if (!_expeditionService) return;
    // The order of the operators matters. Throttling first lets a flicker of true, false, true
    // within 0.3 s settle to true, which DistinctUntilChanged then drops as a repeat, so the
    // expedition is not announced twice.
    eng::rx::CombineLatest(_expeditionService->HasExpedition(), _expeditionService->HasActualExpedition(),
                           [](const bool& ended, const bool& running) { return ended && !running; })
        .Throttle(QuietSeconds, eng::TimeKind::Unscaled)
        .DistinctUntilChanged()
        .Subscribe([this](const bool& waiting) {
            // False is filtered only here, since it has to pass DistinctUntilChanged for a later
            // true to count as a change.
            if (waiting) Send(std::make_shared<ExpeditionNotification>());
        })
        .AddTo(_disposable);
}

LocationOrderListener::LocationOrderListener(std::shared_ptr<ILocationNotificationSender> sender,
                                             std::shared_ptr<IEventBusesProvider> buses)
    : LocationNotificationListener(std::move(sender)) {
    buses->Get(NotificationsBusName)
        .OnTriggeredKeyString(Key)
        .Subscribe([this](const std::string& buildingId) {
            if (!buildingId.empty()) Send(std::make_shared<OrderCompleteNotification>(buildingId));
        })
        .AddTo(_disposable);
}

ResourceExhaustionListener::ResourceExhaustionListener(
    std::shared_ptr<ILocationNotificationSender> sender, std::shared_ptr<IEventBusesProvider> buses,
    std::shared_ptr<IExhaustingResourcesNotificationService> exhaustion)
    : LocationNotificationListener(std::move(sender)),
      _exhaustingResourcesNotificationService(std::move(exhaustion)) {
    buses->Get(NotificationsBusName)
        .OnTriggeredKey<ExhaustingResourceModel>(ExhaustingResourcesNotificationService::ExhaustingKey)
        .Subscribe([this](const std::shared_ptr<ExhaustingResourceModel>& model) {
            // The notification shares the model with whoever raised the event, so later changes to
            // it are visible through the notification.
            Send(std::make_shared<ResourceExhaustionNotification>(model));
        })
        .AddTo(_disposable);
    // Only now that someone listens may the service begin to warn.
    if (_exhaustingResourcesNotificationService) _exhaustingResourcesNotificationService->Start();
}

void ListenInstaller::Initialize() {
    // Clear leaves the container of subscriptions usable, whereas Dispose would end whatever is
    // added later. A repeated Initialize therefore replaces its subscription.
    _disposable.Clear();
    if (!_locationSaveHandler) return;
    _locationSaveHandler->WasLoaded()
        .Subscribe([this](const bool& loaded) {
            // The check for an empty list keeps a second loaded signal from creating a duplicate
            // set, which would send each notification twice.
            if (loaded && _elements.empty()) CreateListeners();
        })
        .AddTo(_disposable);
}

void ListenInstaller::CreateListeners() {
    if (!_container) return;
    _elements.push_back(_container->Instantiate<ConstructBuildingUpgradeListener>());
    _elements.push_back(_container->Instantiate<WarmerCheckHandler>());
    _elements.push_back(_container->Instantiate<NewColonistListener>());
    _elements.push_back(_container->Instantiate<NewDayListener>());
    _elements.push_back(_container->Instantiate<ExpeditionListener>());
    _elements.push_back(_container->Instantiate<LocationOrderListener>());
    // Stays last because its constructor starts the exhaustion service, at which point the other
    // listeners are already subscribed.
    _elements.push_back(_container->Instantiate<ResourceExhaustionListener>());
}

void ListenInstaller::Dispose() {
    // Ended before the listeners, so that a late loaded signal cannot fill the list again.
    _disposable.Dispose();
    for (const auto& element : _elements)
        element->Dispose();
    _elements.clear();
}

} // namespace game
