#pragma once
// The daily-tasks tab of the quests window: one daily row per active daily task, how many of the
// day's tasks are done (a text and a bar) and the time left until local midnight. The rows are made
// anew when a task is completed and when the calendar day changes. The tab is filled when it is
// made active and emptied when it is not.
#include "game/meta/tasks/ITaskService.h"
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "game/ui/popups/quests/PopupTabContent.h"

namespace eng {
class GameObject;
class Slider;
class Text;
} // namespace eng

namespace game {

class BaseTaskElementUI;

class DailyTasksUIController final : public PopupTabContent {
public:
    static constexpr const char* ProgressFormat = "{0}/{1}";
    static constexpr const char* NothingLeft = "0s";
    static constexpr int ListStateFrames = 5;

    using InjectMethod = eng::di::DepsWithContainer<ITaskService, const eng::Clock>;
    void Construct(std::shared_ptr<ITaskService> taskService, std::shared_ptr<const eng::Clock> clock,
                   eng::di::Container& container);

    void Initialize() override;
    void Clear() override;
    [[nodiscard]] const std::vector<BaseTaskElementUI*>& SpawnedElements() const {
        return _spawnedDailyElements;
    }

    // Set on the template.
    eng::GameObject* elementsRoot = nullptr;
    std::string elementTemplate;
    eng::Text* timer = nullptr;
    eng::Text* progressLabel = nullptr;
    eng::GameObject* hasTasksRoot = nullptr;
    eng::GameObject* hasNoTasksRoot = nullptr;
    eng::Slider* slider = nullptr;

protected:
    // Torn down with the window: the rows go with it.
    void OnDestroy() override { _disposable.Clear(); }

private:
    void LoadDailyOrder();
    void StartTimeHandle();
    void CheckDailyCount();
    void CheckTasksCount();
    void UpdateTimer();
    [[nodiscard]] eng::DateTime Now() const;

    std::vector<BaseTaskElementUI*> _spawnedDailyElements;
    eng::rx::CompositeDisposable _disposable;
    std::shared_ptr<ITaskService> _taskService;
    std::shared_ptr<const eng::Clock> _clock;
    eng::di::Container* _container = nullptr;
    eng::rx::ReactiveProperty<int> _totalDailyTasks{0};
    eng::rx::ReactiveProperty<int> _actualDailyTasksCount{0};
    eng::DateTime _lastDayCheck;
};

} // namespace game
