/*
 * Turns what happens in a location into analytics properties and events. The service sets the
 * location property when it is constructed, and its Initialize has the container build four
 * handlers, which subscribe to their sources in their constructors. From then on each handler
 * works alone, on notifications, and reports only once the save has loaded: star values that come
 * earlier are queued, while the other handlers drop what they hear before that. Dispose passes the
 * end on to the handlers.
 */
#include "game/location/analytics/LocationAnalyticsService.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/di/Container.h"
#include "engine/rx/Operators.h"
#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/meta/orders/OrderRecords.h"

namespace game {

namespace {

// The map is shared and const, so a holder can still read it after the sending handler is gone.
AnalyticsParams Params(eng::sdk::ValueMap values) {
    return std::make_shared<const eng::sdk::ValueMap>(std::move(values));
}

// A missing save handler counts as not loaded, so without one the handlers send nothing.
bool Loaded(const std::shared_ptr<ILocationSaveHandler>& save) { return save && save->WasLoaded().Value(); }

std::string LocationId(const std::shared_ptr<const LocationConfig>& config) {
    return config ? config->LocationId() : std::string();
}

} // namespace

std::string ToLowerAscii(std::string text) {
    // Only A to Z change; other bytes, such as those of accented letters in UTF-8, pass through
    // whatever the locale. "Mill 2" becomes "mill 2".
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// ---- location level -------------------------------------------------------------------------------

LocationLevelHandler::LocationLevelHandler(std::shared_ptr<IAnalyticsService> analyticsService,
                                           std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                           std::shared_ptr<ILocationStarsCalculateHandler> stars)
    : _analyticsService(std::move(analyticsService)), _locationSaveHandler(std::move(locationSaveHandler)) {
    // Subscribed before the load notice below: a value that arrives at once is sent or queued
    // before that subscription can empty the queue.
    if (stars) stars->CurrentStars().Subscribe([this](const int& value) { Send(value); }).AddTo(_disposable);
    // The values that came before the load go out in order once it has loaded.
    if (_locationSaveHandler)
        _locationSaveHandler->WasLoaded()
            .AsObservable()
            .Where([](const bool& loaded) { return loaded; })
            .Take(1)
            .Subscribe([this](const bool&) {
                // The queue is emptied before the loop because Send may append to _waiting, which
                // would invalidate a walk over it. With 2 and 3 waiting, the property is set to 2,
                // then to 3, so the newest value is set last.
                const std::vector<int> waiting = std::exchange(_waiting, {});
                for (const int value : waiting)
                    Send(value);
            })
            .AddTo(_disposable);
}

void LocationLevelHandler::Send(int stars) {
    if (!Loaded(_locationSaveHandler)) {
        _waiting.push_back(stars);
        return;
    }
    _analyticsService->SetProperty(LocationAnalyticsNetworks, Property, eng::sdk::Value(stars));
}

// ---- energy ---------------------------------------------------------------------------------------

OutOfEnergyHandler::OutOfEnergyHandler(std::shared_ptr<IAnalyticsService> analyticsService,
                                       std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                       std::shared_ptr<const LocationConfig> locationConfig,
                                       std::shared_ptr<IEnergyProvider> energy)
    : _analyticsService(std::move(analyticsService)), _locationSaveHandler(std::move(locationSaveHandler)),
      _locationId(LocationId(locationConfig)) {
    // Without an energy provider the handler subscribes to nothing and stays idle.
    if (!energy) return;
    energy->Value()
        .Subscribe([this](const float& value) {
            // Each value of zero or less delivered after the load sends an event; one delivered
            // before it is not kept for later.
            if (value > 0 || !Loaded(_locationSaveHandler)) return;
            _analyticsService->SendEvent(LocationAnalyticsNetworks, Event,
                                         Params({{"location", _locationId}}));
        })
        .AddTo(_disposable);
}

// ---- empty generators -----------------------------------------------------------------------------

ProducerIsEmptyHandler::ProducerIsEmptyHandler(std::shared_ptr<IAnalyticsService> analyticsService,
                                               std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                                               std::shared_ptr<IEcsContext> ecsContext,
                                               std::shared_ptr<const LocationConfig> locationConfig,
                                               std::shared_ptr<IEventBusesProvider> eventBuses)
    : _analyticsService(std::move(analyticsService)), _locationSaveHandler(std::move(locationSaveHandler)),
      _ecsContext(std::move(ecsContext)), _locationId(LocationId(locationConfig)) {
    if (!eventBuses) return;
    eventBuses->Default()
        .OnTriggeredKeyString(BoardCantBeGenerated)
        .Subscribe([this](const std::string& boardKey) { OnEmpty(boardKey); })
        .AddTo(_disposable);
}

void ProducerIsEmptyHandler::OnEmpty(const std::string& boardKey) {
    if (!Loaded(_locationSaveHandler) || !_ecsContext) return;
    // The first building found decides alone: it is reported or, if it lacks a title or a level,
    // nothing is sent and later ones are not tried.
    for (BuildingEntity* building :
         GetEntitiesWithBoardKey(BuildingContextOf(_ecsContext->Contexts()), boardKey)) {
        if (!building->Has<TitleComponent>() || !building->Has<UpgradeLevelComponent>()) return;
        _analyticsService->SendEvent(
            LocationAnalyticsNetworks, Event,
            Params({{"location", _locationId},
                    {"building", ToLowerAscii(building->Get<TitleComponent>().Value)},
                    {"building_level", building->Get<UpgradeLevelComponent>().Index}}));
        return;
    }
}

// ---- completed tasks ------------------------------------------------------------------------------

TaskMergeComplitionHandler::TaskMergeComplitionHandler(
    std::shared_ptr<IAnalyticsService> analyticsService,
    std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
    std::shared_ptr<ILocationStarsCalculateHandler> locationStarsCalculateHandler,
    std::shared_ptr<ITaskTypeProvider> taskTypeProvider, std::shared_ptr<IEcsContext> ecsContext,
    std::shared_ptr<const LocationConfig> locationConfig, std::shared_ptr<ITaskService> taskService)
    : _analyticsService(std::move(analyticsService)), _locationSaveHandler(std::move(locationSaveHandler)),
      _locationStarsCalculateHandler(std::move(locationStarsCalculateHandler)),
      _taskTypeProvider(std::move(taskTypeProvider)), _ecsContext(std::move(ecsContext)),
      _locationId(LocationId(locationConfig)) {
    if (!taskService) return;
    taskService->OnOrderCompleted()
        .Subscribe([this](const OrderReadOnlyPtr& task) {
            if (task) OnCompleted(*task);
        })
        .AddTo(_disposable);
}

void TaskMergeComplitionHandler::OnCompleted(const OrderModelReadOnlyUI& task) {
    if (!Loaded(_locationSaveHandler)) return;
    // Goes out unchanged for daily tasks, without an ECS context, and when no building matches the
    // task's building id.
    std::string building = "null";
    // Without a type provider the task counts as not daily, so its building is looked up.
    const bool daily = _taskTypeProvider &&
                       _taskTypeProvider->GetTaskType(_locationId, task.TaskId()) == TaskType::DailyTask;
    if (!daily && _ecsContext)
        if (const BuildingEntity* entity =
                GetEntityWithKey(BuildingContextOf(_ecsContext->Contexts()), task.BuildingId())) {
            // A building that is found but has no title suppresses the event, unlike one that is
            // not found.
            if (!entity->Has<TitleComponent>()) return;
            building = ToLowerAscii(entity->Get<TitleComponent>().Value);
        }
    // For a task "Fix_Roof" on a building titled "Mill", the event carries building "mill" and
    // task_id "fix_roof"; the location id keeps its case.
    _analyticsService->SendEvent(
        LocationAnalyticsNetworks, Event,
        Params(
            {{"location", _locationId}, {"building", building}, {"task_id", ToLowerAscii(task.TaskId())}}));
}

// ---- the service ----------------------------------------------------------------------------------

LocationAnalyticsService::LocationAnalyticsService(std::shared_ptr<IAnalyticsService> analyticsService,
                                                   eng::di::Container* diContainer)
    : _analyticsService(std::move(analyticsService)), _diContainer(diContainer) {
    // The config is optional: without a container or a config the property is set to an empty id.
    // The analytics service itself must not be null.
    const auto location = _diContainer ? _diContainer->TryResolve<const LocationConfig>() : nullptr;
    _analyticsService->SetProperty(LocationAnalyticsNetworks, LocationProperty,
                                   eng::sdk::Value(LocationId(location)));
}

// Dispose may have run before; it leaves the list empty, so this call then does nothing.
LocationAnalyticsService::~LocationAnalyticsService() { Dispose(); }

// Meant to run once before Dispose: a second call would append another set of handlers, and each
// event would go out twice.
void LocationAnalyticsService::Initialize() {
    if (!_diContainer) return;
    _disposables.push_back(_diContainer->Instantiate<LocationLevelHandler>());
    _disposables.push_back(_diContainer->Instantiate<OutOfEnergyHandler>());
    _disposables.push_back(_diContainer->Instantiate<TaskMergeComplitionHandler>());
    _disposables.push_back(_diContainer->Instantiate<ProducerIsEmptyHandler>());
}

// Handlers are disposed in the order they were made. Clearing the list drops the references held
// here and turns a repeated call into a no-op.
void LocationAnalyticsService::Dispose() {
    for (const auto& handler : _disposables)
        handler->Dispose();
    _disposables.clear();
}

} // namespace game
