#pragma once
// The location's analytics, all with the network mask 444 and nothing but the "location" property
// before the location save has loaded:
//
//   user property "location"        the location id, at construction
//   user property "location_level"  the current stars, then each change (values before the load
//                                   are sent in order once it has loaded)
//   event "out_of_energy"           {"location"} when the energy becomes 0 or less
//   event "producer_isempty"        {"location", "building": title, "building_level": level index}
//                                   when a board generator runs empty ("BoardCantBeGenerated")
//   event "task_complete"           {"location", "building": title or "null", "task_id"} for each
//                                   completed order or daily task ("null" for a daily task)
//
// Titles and task ids are lower-cased in ASCII, so the events read the same on every device. A
// lookup that fails sends nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/contracts/IEnergyProvider.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/location/stars/StarsEcsApplyListener.h"
#include "game/meta/tasks/ITaskConfigProvider.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/services/analytics/IAnalyticsService.h"

namespace eng::di {
class Container;
}

namespace game {

// The mask of every location report.
inline constexpr AnalyticsNetwork LocationAnalyticsNetworks = static_cast<AnalyticsNetwork>(444);

class ILocationAnalyticsService {
public:
    virtual ~ILocationAnalyticsService() = default;
};

class LocationLevelHandler final : public eng::rx::IDisposable {
public:
    static constexpr const char* Property = "location_level";
    using Inject = eng::di::Deps<IAnalyticsService, ILocationSaveHandler, ILocationStarsCalculateHandler>;
    LocationLevelHandler(std::shared_ptr<IAnalyticsService> analyticsService,
                         std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                         std::shared_ptr<ILocationStarsCalculateHandler> stars);
    void Dispose() override { _disposable.Dispose(); }

private:
    void Send(int stars);

    std::shared_ptr<IAnalyticsService> _analyticsService;
    std::shared_ptr<ILocationSaveHandler> _locationSaveHandler;
    eng::rx::CompositeDisposable _disposable;
    std::vector<int> _waiting;
};

class OutOfEnergyHandler final : public eng::rx::IDisposable {
public:
    static constexpr const char* Event = "out_of_energy";
    using Inject =
        eng::di::Deps<IAnalyticsService, ILocationSaveHandler, const LocationConfig, IEnergyProvider>;
    OutOfEnergyHandler(std::shared_ptr<IAnalyticsService> analyticsService,
                       std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                       std::shared_ptr<const LocationConfig> locationConfig,
                       std::shared_ptr<IEnergyProvider> energy);
    void Dispose() override { _disposable.Dispose(); }

private:
    std::shared_ptr<IAnalyticsService> _analyticsService;
    std::shared_ptr<ILocationSaveHandler> _locationSaveHandler;
    std::string _locationId;
    eng::rx::CompositeDisposable _disposable;
};

class ProducerIsEmptyHandler final : public eng::rx::IDisposable {
public:
    static constexpr const char* Event = "producer_isempty";
    static constexpr const char* BoardCantBeGenerated = "BoardCantBeGenerated";
    using Inject = eng::di::Deps<IAnalyticsService, ILocationSaveHandler, IEcsContext, const LocationConfig,
                                 IEventBusesProvider>;
    ProducerIsEmptyHandler(std::shared_ptr<IAnalyticsService> analyticsService,
                           std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                           std::shared_ptr<IEcsContext> ecsContext,
                           std::shared_ptr<const LocationConfig> locationConfig,
                           std::shared_ptr<IEventBusesProvider> eventBuses);
    void Dispose() override { _disposable.Dispose(); }

private:
    void OnEmpty(const std::string& boardKey);

    std::shared_ptr<IAnalyticsService> _analyticsService;
    std::shared_ptr<ILocationSaveHandler> _locationSaveHandler;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::string _locationId;
    eng::rx::CompositeDisposable _disposable;
};

class TaskMergeComplitionHandler final : public eng::rx::IDisposable {
public:
    static constexpr const char* Event = "task_complete";
    using Inject = eng::di::Deps<IAnalyticsService, ILocationSaveHandler, ILocationStarsCalculateHandler,
                                 ITaskTypeProvider, IEcsContext, const LocationConfig, ITaskService>;
    TaskMergeComplitionHandler(std::shared_ptr<IAnalyticsService> analyticsService,
                               std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                               std::shared_ptr<ILocationStarsCalculateHandler> locationStarsCalculateHandler,
                               std::shared_ptr<ITaskTypeProvider> taskTypeProvider,
                               std::shared_ptr<IEcsContext> ecsContext,
                               std::shared_ptr<const LocationConfig> locationConfig,
                               std::shared_ptr<ITaskService> taskService);
    void Dispose() override { _disposable.Dispose(); }

private:
    void OnCompleted(const OrderModelReadOnlyUI& task);

    std::shared_ptr<IAnalyticsService> _analyticsService;
    std::shared_ptr<ILocationSaveHandler> _locationSaveHandler;
    std::shared_ptr<ILocationStarsCalculateHandler> _locationStarsCalculateHandler;
    std::shared_ptr<ITaskTypeProvider> _taskTypeProvider;
    std::shared_ptr<IEcsContext> _ecsContext;
    std::string _locationId;
    eng::rx::CompositeDisposable _disposable;
};

class LocationAnalyticsService final : public ILocationAnalyticsService,
                                       public eng::di::IInitializable,
                                       public eng::rx::IDisposable {
public:
    static constexpr const char* LocationProperty = "location";
    using Inject = eng::di::Deps<IAnalyticsService>;
    LocationAnalyticsService(std::shared_ptr<IAnalyticsService> analyticsService,
                             eng::di::Container* diContainer);
    ~LocationAnalyticsService() override;

    void Initialize() override;
    void Dispose() override;

private:
    std::shared_ptr<IAnalyticsService> _analyticsService;
    eng::di::Container* _diContainer;
    std::vector<std::shared_ptr<eng::rx::IDisposable>> _disposables;
};

// ASCII lower case: the same text on every device, whatever its culture.
[[nodiscard]] std::string ToLowerAscii(std::string text);

} // namespace game
