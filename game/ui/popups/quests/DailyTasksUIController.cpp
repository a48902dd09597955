/*
 * Keeps the task rows and two reactive counts in step with the task service. LoadDailyOrder writes
 * the counts, while CheckDailyCount and CheckTasksCount subscribe to them and write the view, so a
 * reload needs no view code of its own. Initialize loads first and subscribes afterwards. The
 * timers and subscriptions live in _disposable, which ends them on Clear and OnDestroy.
 */
#include "game/ui/popups/quests/DailyTasksUIController.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/rx/CombineLatest.h"
#include "engine/rx/Operators.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/gui/common/GameObjectExtensions.h"
#include "game/meta/tasks/ITaskService.h"
#include "game/ui/popups/common/PopupSteps.h"
#include "game/ui/popups/common/TimeSpanExtensions.h"
#include "game/ui/popups/tasks/TaskElementUI.h"

namespace game {

using GameObjectExtensions::SetActiveSafe;

void DailyTasksUIController::Construct(std::shared_ptr<ITaskService> taskService,
                                       std::shared_ptr<const eng::Clock> clock,
                                       eng::di::Container& container) {
    _taskService = std::move(taskService);
    _clock = std::move(clock);
    _container = &container;
}

// Without a clock this is the same default time on each call, so the day check never triggers a
// reload.
eng::DateTime DailyTasksUIController::Now() const { return _clock ? _clock->Now() : eng::DateTime(); }

void DailyTasksUIController::Initialize() {
    // Ends what an earlier fill started, otherwise each completed task would reload the rows
    // twice.
    _disposable.Clear();
    LoadDailyOrder();
    StartTimeHandle();
    CheckDailyCount();
    CheckTasksCount();
}

void DailyTasksUIController::LoadDailyOrder() {
    for (BaseTaskElementUI* row : _spawnedDailyElements)
        if (row) row->Dispose();
    _spawnedDailyElements.clear();
    if (!_taskService) return;
    const auto& active = _taskService->GetDailyTasks<OrderModelReadOnlyUI>();
    // A copy of the list, so the loop does not walk the service's own container while rows are
    // being set up.
    const std::vector<OrderReadOnlyPtr> tasks(active.begin(), active.end());
    for (const OrderReadOnlyPtr& task : tasks) {
        eng::GameObject* object = PopupSteps::Spawn(elementTemplate, elementsRoot, _container);
        auto* row = object ? object->GetComponent<BaseTaskElementUI>() : nullptr;
        if (!row) {
            if (object) eng::Destroy(object);
            continue;
        }
        _spawnedDailyElements.push_back(row);
        row->Initialize(task);
    }
    // Counts tasks and not rows: a task whose row could not be made is still active.
    _actualDailyTasksCount.SetValue(static_cast<int>(tasks.size()));
    _totalDailyTasks.SetValue(_taskService->DailyTasksCount());
}

void DailyTasksUIController::StartTimeHandle() {
    _lastDayCheck = Now();
    eng::rx::Interval(1.0)
        .Subscribe([this](int64_t) {
            const eng::DateTime now = Now();
            if (now.Day() == _lastDayCheck.Day()) return;
            // Moved on before the reload, so the next tick sees the same day and does not load
            // again.
            _lastDayCheck = now;
            LoadDailyOrder();
        })
        .AddTo(_disposable);
    if (_taskService)
        _taskService->OnOrderCompleted()
            .Subscribe([this](const OrderReadOnlyPtr&) { LoadDailyOrder(); })
            .AddTo(_disposable);
    // Written once right away, since the interval first ticks after half a second.
    UpdateTimer();
    eng::rx::Interval(0.5).Subscribe([this](int64_t) { UpdateTimer(); }).AddTo(_disposable);
}

void DailyTasksUIController::UpdateTimer() {
    const eng::DateTime now = Now();
    // At 21:30 the date plus one day is the coming midnight, which leaves 2 h 30 min.
    const eng::TimeSpan left = now.Date().AddDays(1) - now;
    const std::string text =
        left.TotalSeconds() > 0 ? TimeSpanExtensions::ToColonSmartFormat(left, NothingLeft) : NothingLeft;
    PopupSteps::SetText(timer, text);
}

void DailyTasksUIController::CheckDailyCount() {
    // The throttle of 5 frames keeps the two roots from switching in the same step as a reload.
    _actualDailyTasksCount.ThrottleFrame(ListStateFrames)
        .Subscribe([this](int count) {
            SetActiveSafe(hasTasksRoot, count > 0);
            SetActiveSafe(hasNoTasksRoot, count == 0);
        })
        .AddTo(_disposable);
}

void DailyTasksUIController::CheckTasksCount() {
    // Done is total minus active: 5 tasks with 2 active show "3/5" and a bar at 0.6. A reload sets
    // the active count before the total, so this can run once with the old total before the new
    // one follows.
    eng::rx::CombineLatest(_totalDailyTasks, _actualDailyTasksCount,
                           [](int total, int active) { return std::make_pair(total, active); })
        .Subscribe([this](const std::pair<int, int>& counts) {
            const auto [total, active] = counts;
            PopupSteps::SetText(progressLabel, eng::Format(ProgressFormat, total - active, total));
            // No daily tasks: the bar keeps what it shows.
            if (slider && total != 0)
                slider->SetValue(static_cast<float>(total - active) / static_cast<float>(total));
        })
        .AddTo(_disposable);
}

void DailyTasksUIController::Clear() {
    // The window may stay open when a tab is emptied, so the rows have to be disposed one by one
    // here.
    for (BaseTaskElementUI* row : _spawnedDailyElements)
        if (row) row->Dispose();
    _spawnedDailyElements.clear();
    _disposable.Clear();
}

} // namespace game
