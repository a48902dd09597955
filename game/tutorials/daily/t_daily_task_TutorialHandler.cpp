/*
 * Leads the player to the daily tab of the quests window and then plays a speech. ShowTutorial is
 * one coroutine that runs from the first sync to ForceStop, and the view supplies its steps.
 * ShowClick returns a handle for the pointer and the lifted elements, while HideClick lowers only
 * the canvas and the vignette, so undoing the pointing step takes both.
 */
#include "game/tutorials/daily/t_daily_task_TutorialHandler.h"

#include <stdexcept>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/Transform.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/core/context/ITutorialContextAffector.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/tutorials/presentation/VignetteView.h"
#include "game/ui/popups/quests/QuestPopupController.h"

namespace game {

void t_daily_task_UITutorial::DeclareFields(TutorialViewFields& fields) const {
    BaseUITutorial::DeclareFields(fields);
    fields.Add(&t_daily_task_UITutorial::globalVignette, FieldAccess::Public);
    fields.Add(&t_daily_task_UITutorial::changeModeCanvas, FieldAccess::Public);
}

void t_daily_task_UITutorial::Show() {
    BaseUITutorial::Show();
    _d.Clear();
}

eng::async::Task<> t_daily_task_UITutorial::Hide() {
    auto hidden = BaseUITutorial::Hide();
    co_await hidden;
    _d.Clear();
}

std::shared_ptr<TutorialCharacterDialog::HideHandler> t_daily_task_UITutorial::ShowDialog1() {
    return Dialog(dialog1);
}

eng::async::Task<std::shared_ptr<eng::rx::IDisposable>>
t_daily_task_UITutorial::ShowClick(eng::Transform* uiPosition) {
    // With no position nothing is lifted, but the canvas and the vignette below are raised all the
    // same.
    const std::shared_ptr<eng::rx::CompositeDisposable> follow =
        HandleUI(uiPosition ? &uiPosition->gameObject() : nullptr);
    // The tab shows above the darkening, and the zone lies above the tab, so that the tap still
    // goes to the zone.
    if (uiPosition) {
        follow->Add(TutorialHelpers::Overlay(&uiPosition->gameObject()));
        if (clickZone)
            follow->Add(TutorialHelpers::Overlay(clickZone, TutorialHelpers::TutorialLayer,
                                                 TutorialHelpers::BoardOverlayOrder));
    }
    auto raised = RaiseWithVignette(changeModeCanvas, globalVignette);
    co_await raised;
    // One handle covers the pointer and both overlays, so a single Dispose ends them together.
    co_return follow;
}

eng::async::Task<> t_daily_task_UITutorial::HideClick() {
    return LowerWithVignette(changeModeCanvas, globalVignette);
}

void t_daily_task_TutorialHandler::InjectFields(eng::di::Container& container) {
    _affector = container.Resolve<ITutorialContextAffector>();
}

eng::async::Task<> t_daily_task_TutorialHandler::ShowTutorial() {
    auto synced = WaitFirstSynced();
    co_await synced;
    if (_affector) {
        _affector->ResetOrdersCount();
        _affector->ResetDailyOrdersCount();
        _affector->ResetOrdersForBuildings();
    }
    HoldClock();
    {
        // Touches are locked only while the view is prepared. The lock must be gone before the tap
        // is awaited, or the zone could not receive it.
        const auto lock = TouchLocker::Lock(this);
        auto prepared = PrepareView();
        co_await prepared;
        lock->Dispose();
    }
    t_daily_task_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("no view");

    auto showing =
        LateTutorials::ShowQuestsWindow(this, ShowedPopupsProvider(), OpenTasksPopup, PopupFrames, Token());
    // The window can close between being shown and this coroutine resuming, hence the reference
    // and the test after it.
    const eng::ObjectRef<QuestPopupController> popup(co_await showing);
    if (!popup) throw std::runtime_error("the quests window closed before its daily tab was shown");

    // The pointer follows the tab, lifted, until the tap; a stop meanwhile puts the tab back.
    auto click = view->ShowClick(popup->DailyButtonRoot());
    const std::shared_ptr<eng::rx::IDisposable> pointing = co_await click;
    // The handle stays in Disposables() after it is disposed below, so its Dispose has to bear a
    // repeated call.
    if (pointing) Disposables().Add(pointing);
    auto tapped = eng::async::FirstValue(view->OnZoneClicked(), Token());
    co_await tapped;
    if (pointing) pointing->Dispose();
    SendEvent(TutorialEvents::Tutorial1(DailyClickStep));
    // Not awaited: the tab switches and the speech begins while the hint is still going away.
    eng::async::Forget(view->HideClick());
    // The player may have closed the window meanwhile; the speech follows all the same.
    if (popup) popup->SelectTasks();

    auto speech = Speak(view->ShowDialog1(), SpeechSeconds);
    co_await speech;
    // Reached only after the speech. A run stopped or failed before this point does not mark the
    // tutorial here.
    MarkPassed(TutorialConstants::_DailyTasksDescription);
    ForceStop();
}

} // namespace game
