#pragma once
// The quests window: the location's quests (with the star bar the completed quests fill) and the
// daily tasks, on two tabs. Every showing starts on the quests tab; the opener then selects the tab
// of its command. It closes itself when the player follows a quest or a task to its target, and its
// "next location" button moves the player on to the location that the location's stars lead to
// (checked as the next-location popup checks it).
//
//   "open-quests-popup"  the window on its quests tab
//   "open-tasks-popup"   the window on its daily-tasks tab
#include "game/location/quests/QuestFollowService.h"
#include "game/location/stars/StarsEcsApplyListener.h"
#include <memory>
#include <string>
#include <vector>

#include "engine/di/DepsWithContainer.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "game/gui/popups/BasePopup.h"
#include "game/ui/popups/common/PopupOpenHandler.h"
#include "game/ui/popups/nextlocation/NextLocationMove.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng

namespace game {

class Button;
class DailyTasksUIController;
class QuestsUIController;

// The selected and unselected looks of the two tab buttons.
class QuestPopupTabUIController final : public eng::Component {
public:
    void SelectQuests();
    void SelectTasks();
    void SelectNone();

    // Set on the template.
    eng::GameObject* activeQuestsRoot = nullptr;
    eng::GameObject* notActiveQuestsRoot = nullptr;
    eng::GameObject* activeTasksRoot = nullptr;
    eng::GameObject* notActiveTasksRoot = nullptr;
};

class QuestPopupController final : public BasePopup {
public:
    enum class ActiveContext { None = 0, Quests = 1, Daily = 2 };
    static constexpr const char* OpenBuildingForce = "open-building-force";

    using InjectMethod =
        eng::di::Deps<IQuestFollowService, IAnalyticsService, const LocationConfig, ILocationSetHandler,
                      const LocationSceneSettings, ILocationStarsCalculateHandler>;
    void Construct(std::shared_ptr<IQuestFollowService> questFollowService,
                   std::shared_ptr<IAnalyticsService> analyticsService,
                   std::shared_ptr<const LocationConfig> locationConfig,
                   std::shared_ptr<ILocationSetHandler> locationSetHandler,
                   std::shared_ptr<const LocationSceneSettings> sceneSettings,
                   std::shared_ptr<ILocationStarsCalculateHandler> stars);

    void SelectQuests();
    void SelectTasks();
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<ActiveContext>& Context() const {
        return _context;
    }
    [[nodiscard]] eng::Transform* QuestsButtonRoot() const;
    [[nodiscard]] eng::Transform* DailyButtonRoot() const;
    [[nodiscard]] QuestsUIController* GetQuestsUIController() const { return questsUIController; }
    [[nodiscard]] DailyTasksUIController* TasksUIController() const { return dailyTasksUIController; }
    // The location the next-location button moves to: the stars' next location.
    [[nodiscard]] std::string NextLocationKey() const;

    // Set on the template.
    Button* dailyTasksButton = nullptr;
    Button* questsButton = nullptr;
    Button* loadNextLocation = nullptr;
    QuestsUIController* questsUIController = nullptr;
    DailyTasksUIController* dailyTasksUIController = nullptr;
    std::vector<QuestPopupTabUIController*> tabUIControllers;

protected:
    void OnShowing(bool isImmediately) override;
    void OnShown(bool isImmediately) override;
    void OnHidden(bool isImmediately) override;

private:
    void LoadNextLocation();

    std::shared_ptr<IQuestFollowService> _questFollowService;
    std::shared_ptr<ILocationStarsCalculateHandler> _stars;
    NextLocationMove _move;
    eng::rx::ReactiveProperty<ActiveContext> _context{ActiveContext::None};
};

// Opens the quests window on "open-quests-popup" (quests tab) and "open-tasks-popup" (daily tab)
// while enabled.
class OpenTaskPopupHandler final : public PopupOpenHandler {
public:
    static constexpr const char* OpenQuestsPopup = "open-quests-popup";
    static constexpr const char* OpenTasksPopup = "open-tasks-popup";

protected:
    void Listen(eng::rx::CompositeDisposable& group) override;

private:
    static eng::async::Task<> Open(std::shared_ptr<IPopupsController> popups, eng::di::Container* container,
                                   bool tasks);
};

} // namespace game
