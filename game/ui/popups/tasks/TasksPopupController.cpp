/*
 * Builds the popup's rows and star bar and keeps them current while it is open. OnShowing fills
 * everything once, then subscribes to completed orders and to a one-second tick, both of which
 * lead back to the load methods. Each load disposes its old rows before spawning new ones, so row
 * pointers obtained earlier must not be kept across a load. OnShown adds the reactions to other
 * parts of the game: hiding when a building is to be opened, and announcing completed orders.
 */
#include "game/ui/popups/tasks/TasksPopupController.h"

#include <algorithm>
#include <cmath>

#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/foundation/contracts/ILocationStarsProgress.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/events/IBus.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/ui/Button.h"
#include "game/location/stars/StarsEcsApplyListener.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/ui/popups/common/PopupSteps.h"
#include "game/ui/popups/tasks/ProgressStar.h"
#include "game/ui/popups/tasks/TaskElementUI.h"

namespace game {
namespace {

// The tolerance absorbs rounding in computed factors: 0.9999995 counts as one, 0.99999 does not.
bool NearlyOne(float value) { return std::fabs(value - 1.f) <= 1e-6f * std::max(1.f, std::fabs(value)); }

// Rows are destroyed by Dispose, so the list is emptied at once to leave no dangling pointers
// behind.
void DisposeRows(std::vector<BaseTaskElementUI*>& rows) {
    for (BaseTaskElementUI* row : rows)
        if (row) row->Dispose();
    rows.clear();
}

} // namespace

void TasksPopupController::Construct(std::shared_ptr<const LocationConfig> locationConfig,
                                     std::shared_ptr<ITaskService> taskService,
                                     std::shared_ptr<ILocationStarsCalculateHandler> stars,
                                     std::shared_ptr<IEventBusesProvider> eventBusesProvider,
                                     std::shared_ptr<const eng::Clock> clock, eng::di::Container& container) {
    _locationConfig = std::move(locationConfig);
    _taskService = std::move(taskService);
    _locationStarsCalculateHandler = std::move(stars);
    _eventBusesProvider = std::move(eventBusesProvider);
    _clock = std::move(clock);
    _container = &container;
}

BaseTaskElementUI* TasksPopupController::Spawn(const std::string& address) {
    eng::GameObject* object = PopupSteps::Spawn(address, elementsRoot, _container);
    if (!object) return nullptr;
    auto* row = object->GetComponent<BaseTaskElementUI>();
    // An object without a row component is of no use to the lists and nothing would dispose it
    // later, so it is destroyed here and the caller gets null.
    if (!row) eng::Destroy(object);
    return row;
}

// The old row goes before the checks, so with no service, no root or no daily task the list ends
// up without a daily row.
void TasksPopupController::LoadDailyOrder() {
    DisposeRows(_spawnedDailyElements);
    if (!_taskService || !elementsRoot) return;
    const auto& daily = _taskService->GetDailyTasks<OrderModelReadOnlyUI>();
    if (daily.Count() == 0) return;
    BaseTaskElementUI* row = Spawn(dailyTemplate);
    if (!row) return;
    _spawnedDailyElements.push_back(row);
    row->Initialize(daily[0]);
    row->gameObject().SetSiblingIndex(0);
}

void TasksPopupController::LoadAllOrders() {
    DisposeRows(_spawnedElements);
    if (!_taskService || !elementsRoot) return;
    const auto& active = _taskService->GetOrders<OrderModelReadOnlyUI>();
    // The loop runs over a copy, so a change to the service's collection while rows are being
    // spawned cannot invalidate the iteration.
    const std::vector<OrderReadOnlyPtr> orders(active.begin(), active.end());
    size_t k = 0;
    for (const OrderReadOnlyPtr& order : orders) {
        BaseTaskElementUI* row = Spawn(orderTemplate);
        if (!row) continue;
        // k counts spawned rows, not orders, so a failed spawn leaves no gap: with three orders of
        // which the second fails, the rows are placed at 10 and 11.
        row->gameObject().SetSiblingIndex(k + OrdersSiblingIndex);
        ++k;
        _spawnedElements.push_back(row);
        row->Initialize(order);
    }
}

void TasksPopupController::FillStars() {
    // The progress is an additional interface of the same handler; if the handler does not
    // implement it, the segments stay as they are.
    const auto* progress = dynamic_cast<const ILocationStarsProgress*>(_locationStarsCalculateHandler.get());
    if (!progress) return;
    const NextStarData data = progress->NextStarBuildingsCount();
    // Stops at the shorter list, as the number of segments on the template may differ from the
    // number of factors. With currentStar 1 and actualFactor 0.4, segment 0 is full and earned,
    // segment 1 shows 0.4, and later ones show 0.
    for (size_t i = 0; i < data.factors.size() && i < progressData.size(); ++i) {
        const int index = static_cast<int>(i);
        float value = 0;
        bool earned = false;
        if (index < data.currentStar) {
            value = 1;
            // Both factors must be about one for the current star to count as earned. If
            // actualFactor alone reaches one, the next branch fills the slider but leaves the star
            // unearned.
            earned = true;
        } else if (index == data.currentStar && NearlyOne(data.factors[i]) && NearlyOne(data.actualFactor)) {
            value = 1;
            // A currentStar of -1 matches no index, so the first segment takes the partial
            // progress instead.
            earned = true;
        } else if (index == data.currentStar || (index == 0 && data.currentStar == -1)) {
            value = data.actualFactor;
        }
        if (progressData[i].slider) progressData[i].slider->SetValue(value);
        if (progressData[i].progressStar) progressData[i].progressStar->AffectProcessed(earned);
    }
}

// Runs every second, so it must be cheap when nothing changed. Without a clock both days come from
// default values, are equal, and no reload happens.
void TasksPopupController::CheckDay() {
    const eng::DateTime now = _clock ? _clock->Now() : eng::DateTime();
    if (now.Day() == _lastDayCheck.Day()) return;
    _lastDayCheck = now;
    LoadDailyOrder();
}

void TasksPopupController::OnShowing(bool) {
    // Stamped before the tick starts, otherwise the first CheckDay would compare with an old day
    // and could rebuild the daily row needlessly.
    _lastDayCheck = _clock ? _clock->Now() : eng::DateTime();
    PopupSteps::SetText(titleLabel, _locationConfig ? _locationConfig->LocationTitle() : std::string());
    LoadDailyOrder();
    LoadAllOrders();
    if (_taskService)
        _taskService->OnOrderCompleted()
            .Subscribe([this](const OrderReadOnlyPtr&) {
                // Both lists are reloaded because the event does not tell here whether a daily
                // task or a building order was completed.
                LoadDailyOrder();
                LoadAllOrders();
            })
            .AddTo(_disposable);
    FillStars();
    eng::rx::Interval(1.0).Subscribe([this](int64_t) { CheckDay(); }).AddTo(_disposable);
}

void TasksPopupController::OnShown(bool) {
    // The rows' Go sends this same key, so pressing "go" in a row also closes the popup.
    if (UiInputBus::IsInitialized())
        UiInputBus::OnMain<std::string>(OpenBuildingForce)
            .Subscribe([this](const std::string&) { eng::async::Forget(Hide(false)); })
            .AddTo(_disposable);
    if (_taskService && _eventBusesProvider) {
        // The bus is looked up once and the handler keeps the pointer, so completions do not
        // repeat the lookup. A null order is not announced.
        IBusWritable* notifications = &_eventBusesProvider->GetWritable(NotificationsBus);
        _taskService->OnOrderCompleted()
            .Subscribe([notifications](const OrderReadOnlyPtr& order) {
                // To LocationOrderListener, which announces the finished order.
                if (order) notifications->Send(OrdersKey, std::string(order->BuildingId()));
            })
            .AddTo(_disposable);
    }
}

void TasksPopupController::OnHidden(bool) {
    DisposeRows(_spawnedDailyElements);
    DisposeRows(_spawnedElements);
}

} // namespace game
