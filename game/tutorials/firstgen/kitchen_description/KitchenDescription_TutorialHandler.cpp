/*
 * Explains the kitchen in two timed panels, then leads the player to a daily task in the quests
 * window. The second panel's step subscribes to popup events and requests the window; the last
 * step waits for the window that subscription stored in _tasksPopup. The steps therefore depend on
 * their order. The pass is stored after the last tap, so an exception on the way leaves it
 * unstored.
 */
#include "game/tutorials/firstgen/kitchen_description/KitchenDescription_TutorialHandler.h"

#include <stdexcept>

#include "engine/rx/Operators.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/foundation/contracts/PopupData.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/tutorials/core/TutorialHandlerTemplates.h"
#include "game/tutorials/core/events/TutorialEvents.h"
#include "game/tutorials/presentation/PopupOnScreen.h"
#include "game/ui/popups/quests/DailyTasksUIController.h"
#include "game/ui/popups/tasks/TaskElementUI.h"

namespace game {

eng::async::Task<> KitchenDescription_TutorialHandler::ShowTutorial() {
    StopClock();
    {
        const eng::rx::ScopedDisposable outer(TouchLocker::Lock(this));
        const eng::rx::ScopedDisposable inner(TouchLocker::Lock(this));
        auto wait = Wait(1);
        co_await wait;
        auto load = LoadView();
        co_await load;
    }
    auto hello = ProcessHelloState();
    co_await hello;
    SendEvent(TutorialEvents::Kitchen_workers_hint_shown());
    auto tasks = ProcessHelloState2();
    co_await tasks;
    auto go = WaitClickProcessDailyTask();
    co_await go;
    // Stored only now that the run is whole.
    TutorialPassService()->MarkTutorialPassed(TutorialConstants::KitchenDescriptionTutorial);
    Finish();
}

eng::async::Task<> KitchenDescription_TutorialHandler::ProcessHelloState() {
    {
        // The lock covers only the showing of the panel and is gone before the wait, so that a tap
        // on the skip button can end it early.
        const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        Ui().ShowOpenFirePlace();
    }
    auto panel = FirstGen::DelayOrTap(PanelSeconds, Ui().SkipClicks(), Token());
    co_await panel;
    const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
    Ui().HideOpenFirePlace(false);
}

eng::async::Task<> KitchenDescription_TutorialHandler::ProcessHelloState2() {
    if (!_eventBusesProvider) throw std::runtime_error("no event buses");
    // The window and subscription of an earlier run are dropped first; otherwise the last step
    // could accept an old window.
    _tasksPopup = nullptr;
    _popupWatch.Clear();
    // The subscription is made before the window is requested below, so its showing event cannot
    // be missed.
    _eventBusesProvider->Get(GuiEventBusConstants::Popups::Key)
        .OnTriggeredKey<PopupData>(GuiEventBusConstants::Popups::Showing)
        .Subscribe([this](const std::shared_ptr<PopupData>& data) {
            auto* window = data ? TutorialHelpers::PopupOnScreen<QuestPopupController>(data->Popup) : nullptr;
            // Other popups, and events without data, are ignored and the watch goes on. The first
            // quests window is kept and ends the watch, so a later one does not replace it.
            if (!window) return;
            _tasksPopup = window;
            _popupWatch.Clear();
        })
        .AddTo(_popupWatch);
    {
        const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
        Ui().ShowOpenFirePlace1();
    }
    auto panel = FirstGen::DelayOrTap(PanelSeconds, Ui().SkipClicks(), Token());
    co_await panel;
    // The quests window on its daily tab: the rows the go button belongs to.
    // To OpenTaskPopupHandler: the quests window opens on its daily-tasks tab.
    UiInputBus::Send(OpenTasksPopup);
    SendEvent(TutorialEvents::All_tasks_click());
    const eng::rx::ScopedDisposable lock(TouchLocker::Lock(this));
    Ui().HideOpenFirePlace1(false);
}

eng::async::Task<> KitchenDescription_TutorialHandler::WaitClickProcessDailyTask() {
    auto shown = Until([this] {
        // Both conditions are needed: the window may be known while another of its tabs is active,
        // and the rows searched below are those of the daily tab.
        return _tasksPopup && _tasksPopup->Context().Value() == QuestPopupController::ActiveContext::Daily;
    });
    co_await shown;
    _popupWatch.Clear();
    DailyTasksUIController* rows = _tasksPopup->TasksUIController();
    DailyTaskElementUI* row = nullptr;
    if (rows)
        for (BaseTaskElementUI* element : rows->SpawnedElements())
            if (auto* daily = dynamic_cast<DailyTaskElementUI*>(element);
                daily && daily->gameObject().ActiveInHierarchy() && daily->GoButtonRoot()) {
                row = daily;
                break;
            }
    // Without a row there is nothing to point at, and the wait for a tap below has no time limit,
    // so the run fails here instead.
    if (!row) throw std::runtime_error("the quests window shows no daily task");
    eng::rx::ScopedDisposable hand(Ui().ShowGoToTheTable(row->GoButtonRoot()));
    // The tap is taken from the view's own GoClicks, not from the button in the quests window.
    auto tap = eng::async::FirstValue(Ui().GoClicks(), Token());
    co_await tap;
    SendEvent(TutorialEvents::Go_daily_click());
    // The pointer is released before its hint fades, so it no longer follows a button whose window
    // may be closing.
    hand.Dispose();
    Ui().HideGoToTheTable(false);
}

void KitchenDescription_TutorialHandler::Register(const eng::assets::AssetDatabase& assets, const char* key) {
    KitchenDescription_UITutorial::Register(assets);
    TutorialHandlerTemplates::RegisterWithView<KitchenDescription_TutorialHandler,
                                               KitchenDescription_UITutorial>(key);
}

} // namespace game
