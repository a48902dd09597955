#pragma once
// The listeners that turn the location's events into notifications, and the service that creates
// them once the location's save has been applied (before that no listener exists, and what happens
// then is not announced).
//
//   listener                           trigger                                       notification
//   ConstructBuildingUpgradeListener   "new-building" (string: building key)          NewBuildingNotification
//   WarmerCheckHandler                 "become-warmer" (any payload or none)          WarmNotification
//   NewColonistListener                "new-colonist" (any payload or none)           ColonistNotification
//   NewDayListener                     the clock passing from 05:xx or earlier to     NewDayNotification
//                                      06:00 or later between two checks 0.5 s apart
//   ExpeditionListener                 an expedition ended and waiting, none running,  ExpeditionNotification
//                                      held 0.3 s, each time that turns true
//   LocationOrderListener              "orders" (string: building id; empty ignored)
//   OrderCompleteNotification ResourceExhaustionListener         "resource-exhausting" (the shortage's model)
//   ResourceExhaustionNotification
//
// The triggers come on the bus "notifications"; a message of another payload kind reaches no
// listener.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/contracts/IExpeditionService.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/ui/indicators/notifications/ExhaustingResources.h"
#include "game/ui/indicators/notifications/LocationNotificationService.h"

namespace eng::di {
class Container;
}

namespace game {

inline constexpr const char* NotificationsBusName = "notifications";

// What every listener shares: the sender and its subscriptions, ended by Dispose.
class LocationNotificationListener : public eng::rx::IDisposable {
public:
    void Dispose() override { _disposable.Dispose(); }

protected:
    explicit LocationNotificationListener(std::shared_ptr<ILocationNotificationSender> sender)
        : _locationNotificationSender(std::move(sender)) {}
    void Send(LocationNotificationPtr notification) {
        if (_locationNotificationSender) _locationNotificationSender->Send(std::move(notification));
    }

    std::shared_ptr<ILocationNotificationSender> _locationNotificationSender;
    eng::rx::CompositeDisposable _disposable;
};

class ConstructBuildingUpgradeListener final : public LocationNotificationListener {
public:
    static constexpr const char* Key = "new-building";
    class NewBuildingNotification final : public BaseLocalNotificationModel {
    public:
        explicit NewBuildingNotification(std::string key) : _key(std::move(key)) {}
        [[nodiscard]] const std::string& Key() const { return _key; }

    private:
        std::string _key;
    };

    using Inject = eng::di::Deps<ILocationNotificationSender, IEventBusesProvider>;
    ConstructBuildingUpgradeListener(std::shared_ptr<ILocationNotificationSender> sender,
                                     std::shared_ptr<IEventBusesProvider> buses);
};

class WarmerCheckHandler final : public LocationNotificationListener {
public:
    static constexpr const char* Key = "become-warmer";
    class WarmNotification final : public BaseLocalNotificationModel {};

    using Inject = eng::di::Deps<ILocationNotificationSender, IEventBusesProvider>;
    WarmerCheckHandler(std::shared_ptr<ILocationNotificationSender> sender,
                       std::shared_ptr<IEventBusesProvider> buses);
};

class NewColonistListener final : public LocationNotificationListener {
public:
    static constexpr const char* Key = "new-colonist";
    class ColonistNotification final : public BaseLocalNotificationModel {};

    using Inject = eng::di::Deps<ILocationNotificationSender, IEventBusesProvider>;
    NewColonistListener(std::shared_ptr<ILocationNotificationSender> sender,
                        std::shared_ptr<IEventBusesProvider> buses);
};

class NewDayListener final : public LocationNotificationListener {
public:
    static constexpr double CheckPeriodSeconds = 0.5;
    static constexpr int LastNightHour = 5;
    static constexpr int MorningHour = 6;
    class NewDayNotification final : public BaseLocalNotificationModel {};

    using Inject = eng::di::Deps<ILocationNotificationSender, IEcsContext>;
    NewDayListener(std::shared_ptr<ILocationNotificationSender> sender,
                   std::shared_ptr<IEcsContext> ecsContext);
    void Check();

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    std::optional<eng::DateTime> prevTimeCheck;
};

class ExpeditionListener final : public LocationNotificationListener {
public:
    static constexpr double QuietSeconds = 0.3;
    class ExpeditionNotification final : public BaseLocalNotificationModel {};

    using Inject = eng::di::Deps<ILocationNotificationSender, IExpeditionService>;
    ExpeditionListener(std::shared_ptr<ILocationNotificationSender> sender,
                       std::shared_ptr<IExpeditionService> expeditionService);

private:
    std::shared_ptr<IExpeditionService> _expeditionService;
};

class LocationOrderListener final : public LocationNotificationListener {
public:
    static constexpr const char* Key = "orders";
    class OrderCompleteNotification final : public BaseLocalNotificationModel {
    public:
        explicit OrderCompleteNotification(std::string buildingId) : BuildingId(std::move(buildingId)) {}
        const std::string BuildingId;
    };

    using Inject = eng::di::Deps<ILocationNotificationSender, IEventBusesProvider>;
    LocationOrderListener(std::shared_ptr<ILocationNotificationSender> sender,
                          std::shared_ptr<IEventBusesProvider> buses);
};

class ResourceExhaustionListener final : public LocationNotificationListener {
public:
    class ResourceExhaustionNotification final : public BaseLocalNotificationModel {
    public:
        explicit ResourceExhaustionNotification(std::shared_ptr<ExhaustingResourceModel> model)
            : Model(std::move(model)) {}
        const std::shared_ptr<ExhaustingResourceModel> Model;
    };

    using Inject = eng::di::Deps<ILocationNotificationSender, IEventBusesProvider,
                                 IExhaustingResourcesNotificationService>;
    ResourceExhaustionListener(std::shared_ptr<ILocationNotificationSender> sender,
                               std::shared_ptr<IEventBusesProvider> buses,
                               std::shared_ptr<IExhaustingResourcesNotificationService> exhaustion);

private:
    std::shared_ptr<IExhaustingResourcesNotificationService> _exhaustingResourcesNotificationService;
};

// Creates the listeners, in the order of the table above, when the location's save has been
// applied, and ends them with the location's services.
class ListenInstaller final : public eng::di::IInitializable, public eng::rx::IDisposable {
public:
    using Inject = eng::di::Deps<ILocationSaveHandler>;
    ListenInstaller(std::shared_ptr<ILocationSaveHandler> locationSaveHandler, eng::di::Container* container)
        : _locationSaveHandler(std::move(locationSaveHandler)), _container(container) {}

    void Initialize() override;
    void Dispose() override;
    [[nodiscard]] size_t ListenersCount() const { return _elements.size(); }

private:
    void CreateListeners();

    std::shared_ptr<ILocationSaveHandler> _locationSaveHandler;
    eng::di::Container* _container;
    eng::rx::CompositeDisposable _disposable;
    std::vector<std::shared_ptr<eng::rx::IDisposable>> _elements;
};

} // namespace game
