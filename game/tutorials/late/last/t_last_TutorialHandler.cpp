/*
 * Plays the closing scene as a fixed sequence of timed steps. The view only starts and ends its
 * darkness, speech and logo; ShowTutorial sets the order and the waits. The finishing step and the
 * pass mark come last, so an exception on the way leaves the tutorial unmarked.
 */
#include "game/tutorials/late/last/t_last_TutorialHandler.h"

#include "engine/async/FrameWaits.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/location/camera/ICameraContextSwitchController.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"
#include "game/tutorials/presentation/VignetteView.h"

namespace game {

void t_last_UITutorial::DeclareFields(TutorialViewFields& fields) const {
    BaseUITutorial::DeclareFields(fields);
    fields.Add(&t_last_UITutorial::globalVignette, FieldAccess::Public);
    fields.Add(&t_last_UITutorial::logoCanvas, FieldAccess::Public);
}

std::shared_ptr<TutorialCharacterDialog::HideHandler> t_last_UITutorial::ShowDialog1() {
    return Dialog(dialog1);
}

eng::async::Task<> t_last_UITutorial::ShowOverlay() { return ShowVignette(globalVignette); }
eng::async::Task<> t_last_UITutorial::HideOverlay() { return HideVignette(globalVignette); }
// The second argument is the canvas's target: 1 brings the logo up, 0 takes it away.
eng::async::Task<> t_last_UITutorial::ShowLogo() { return AffectCanvas(logoCanvas, 1); }
eng::async::Task<> t_last_UITutorial::HideLogo() { return AffectCanvas(logoCanvas, 0); }

void t_last_TutorialHandler::InjectFields(eng::di::Container& container) {
    _cameraContextSwitchController = container.Resolve<ICameraContextSwitchController>();
    _locationInterfaceContextHandler = container.Resolve<ILocationInterfaceContextHandler>();
}

eng::async::Task<> t_last_TutorialHandler::ShowTutorial() {
    auto synced = WaitFirstSynced();
    co_await synced;
    HoldClock();
    {
        const auto lock = TouchLocker::Lock(this);
        auto prepared = PrepareView();
        co_await prepared;
        lock->Dispose();
    }
    t_last_UITutorial* view = UiHandler.Get();
    if (!view) throw std::runtime_error("no view");

    LateTutorials::ClearScreen(ShowedPopupsProvider().get(), _locationInterfaceContextHandler.get(),
                               _cameraContextSwitchController.get());
    // Not awaited, so the speech starts while the screen is still darkening.
    eng::async::Forget(view->ShowOverlay());

    auto speech = Speak(view->ShowDialog1(), SpeechSeconds);
    co_await speech;

    // The logo's appearance runs inside the wait, so LogoSeconds covers it too.
    eng::async::Forget(view->ShowLogo());
    auto logo = DialogWait(LogoSeconds);
    co_await logo;
    eng::async::Forget(view->HideLogo());
    // Logo and darkness leave together, but only the darkness is awaited before the step is sent
    // and the stop begins.
    auto overlay = view->HideOverlay();
    co_await overlay;

    SendEvent(TutorialEvents::Tutorial1(TutorialEvents::CompleteMainTutorial::Step));
    MarkPassed(TutorialConstants::_FinishTutorial);
    ForceStop();
}

} // namespace game
