/*
 * Switches one pooled window between a quests list and a daily-tasks list, and opens it on the
 * list a command names. A tab tap, the start of a showing and the opener end in the same two
 * selectors, which set the tab looks, then the lists, then the published context. Button and event
 * subscriptions are made once the window is shown and are collected in _disposable. The opener
 * shows first and selects second, since showing itself selects quests.
 */
#include "game/ui/popups/quests/QuestPopupController.h"

#include "engine/scene/GameObject.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/common/GameObjectExtensions.h"
#include "game/gui/ui/Button.h"
#include "game/location/quests/QuestFollowService.h"
#include "game/location/stars/StarsEcsApplyListener.h"
#include "game/ui/popups/quests/DailyTasksUIController.h"
#include "game/ui/popups/quests/QuestsUIController.h"

namespace game {

using GameObjectExtensions::SetActiveSafe;

// ---- tab looks --------------------------------------------------------------------------------

void QuestPopupTabUIController::SelectQuests() {
    SetActiveSafe(activeQuestsRoot, true);
    SetActiveSafe(notActiveQuestsRoot, false);
    SetActiveSafe(activeTasksRoot, false);
    SetActiveSafe(notActiveTasksRoot, true);
}

void QuestPopupTabUIController::SelectTasks() {
    SetActiveSafe(activeQuestsRoot, false);
    SetActiveSafe(notActiveQuestsRoot, true);
    SetActiveSafe(activeTasksRoot, true);
    SetActiveSafe(notActiveTasksRoot, false);
}

void QuestPopupTabUIController::SelectNone() {
    for (eng::GameObject* look : {activeQuestsRoot, notActiveQuestsRoot, activeTasksRoot, notActiveTasksRoot})
        SetActiveSafe(look, false);
}

// ---- the window -------------------------------------------------------------------------------

void QuestPopupController::Construct(std::shared_ptr<IQuestFollowService> questFollowService,
                                     std::shared_ptr<IAnalyticsService> analyticsService,
                                     std::shared_ptr<const LocationConfig> locationConfig,
                                     std::shared_ptr<ILocationSetHandler> locationSetHandler,
                                     std::shared_ptr<const LocationSceneSettings> sceneSettings,
                                     std::shared_ptr<ILocationStarsCalculateHandler> stars) {
    _questFollowService = std::move(questFollowService);
    _stars = std::move(stars);
    // NextLocationMove takes these in its own order, not that of the parameters: the scene
    // settings come before the set handler.
    _move = {std::move(locationConfig), std::move(sceneSettings), std::move(locationSetHandler),
             std::move(analyticsService)};
}

void QuestPopupController::SelectQuests() {
    for (QuestPopupTabUIController* tab : tabUIControllers)
        if (tab) tab->SelectQuests();
    if (questsUIController) questsUIController->MakeActive(true);
    if (dailyTasksUIController) dailyTasksUIController->MakeActive(false);
    // Set last, so that whoever reacts to the context finds the tabs and lists already switched.
    _context.SetValue(ActiveContext::Quests);
}

void QuestPopupController::SelectTasks() {
    for (QuestPopupTabUIController* tab : tabUIControllers)
        if (tab) tab->SelectTasks();
    if (questsUIController) questsUIController->MakeActive(false);
    if (dailyTasksUIController) dailyTasksUIController->MakeActive(true);
    _context.SetValue(ActiveContext::Daily);
}

namespace {

// A button absent from the template gives null here, so callers of the two root getters must
// expect null.
eng::Transform* TransformOf(const Button* button) {
    return button ? &button->gameObject().transform() : nullptr;
}

} // namespace

eng::Transform* QuestPopupController::QuestsButtonRoot() const { return TransformOf(questsButton); }

eng::Transform* QuestPopupController::DailyButtonRoot() const { return TransformOf(dailyTasksButton); }

std::string QuestPopupController::NextLocationKey() const {
    // The key is read from the concrete listener. A null _stars or another implementation makes
    // the cast yield null, and the result is then an empty key.
    const auto* listener = dynamic_cast<const StarsEcsApplyListener*>(_stars.get());
    return listener ? listener->nextLocation : std::string();
}

void QuestPopupController::LoadNextLocation() {
    const std::string next = NextLocationKey();
    if (!_move.CanMove(next)) return;
    // The hide is started but not awaited, so the move does not wait for it to end. Both CanMove
    // and Move get the one key copied above, even if the stars' next location changes meanwhile.
    eng::async::Forget(Hide(false));
    _move.Move(next);
}

void QuestPopupController::OnShowing(bool) { SelectQuests(); }

void QuestPopupController::OnShown(bool) {
    // Generic in its argument, so that one lambda serves both the follow event and the bus event,
    // whose payloads differ.
    const auto hide = [this](const auto&) { eng::async::Forget(Hide(false)); };
    if (dailyTasksButton)
        dailyTasksButton->OnClick().Subscribe([this](Button*) { SelectTasks(); }).AddTo(_disposable);
    if (loadNextLocation)
        loadNextLocation->OnClick().Subscribe([this](Button*) { LoadNextLocation(); }).AddTo(_disposable);
    if (questsButton)
        questsButton->OnClick().Subscribe([this](Button*) { SelectQuests(); }).AddTo(_disposable);
    if (_questFollowService) _questFollowService->OnGone().Subscribe(hide).AddTo(_disposable);
    if (UiInputBus::IsInitialized())
        UiInputBus::OnMain<std::string>(OpenBuildingForce).Subscribe(hide).AddTo(_disposable);
}

void QuestPopupController::OnHidden(bool) {
    // The window is pooled: its tabs are emptied and unmarked, so that the next showing fills them.
    if (questsUIController) questsUIController->MakeActive(false);
    if (dailyTasksUIController) dailyTasksUIController->MakeActive(false);
}

// ---- opener -----------------------------------------------------------------------------------

void OpenTaskPopupHandler::Listen(eng::rx::CompositeDisposable& group) {
    // One subscription for each command; tasks is captured by value, so each keeps its own tab
    // choice.
    for (const bool tasks : {false, true})
        UiInputBus::On(tasks ? OpenTasksPopup : OpenQuestsPopup)
            .Subscribe([this, tasks](const eng::rx::Unit&) {
                eng::async::Forget(Open(_popupsController, _container, tasks));
            })
            .AddTo(group);
}

// Static, with its own shared_ptr to the popups controller: the coroutine keeps that controller
// alive across the wait and touches no handler member afterwards.
eng::async::Task<> OpenTaskPopupHandler::Open(std::shared_ptr<IPopupsController> popups,
                                              eng::di::Container* container, bool tasks) {
    auto get = popups->Get<QuestPopupController>(PopupType::DailyTask, container, true);
    QuestPopupController* popup = co_await get;
    // When no popup comes back the command ends quietly.
    if (!popup) co_return;
    eng::async::Forget(popup->Show(false));
    // Must follow Show: OnShowing selects quests and would undo a tasks choice made earlier.
    if (tasks)
        popup->SelectTasks();
    else
        popup->SelectQuests();
}

} // namespace game
