/*
 * Leads the player from the quests window to the kitchen before the shared build flow takes over.
 * BeforeBuildTutorial gets the window open, plays the dialog, points at the first quest's go
 * button and waits for a tap on the zone over it; the base flow then flies the camera and asks for
 * the build. Register links the dialog, canvas, tap zone and hand that those steps use.
 */
#include "game/tutorials/handlers/BuildKitchen/BuildKitchen_TutorialHandler.h"

#include <stdexcept>

#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/handlers/build_base/BuildTutorialTemplates.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialViewParts.h"
#include "game/ui/popups/quests/QuestElementUI.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "game/ui/popups/quests/QuestsUIController.h"

namespace game {

std::string BuildKitchen_TutorialHandler::TutorialKey() const { return TutorialConstants::_BuildKitchen; }

eng::async::Task<> BuildKitchen_TutorialHandler::BeforeBuildTutorial() {
    // Taken before the first wait and checked after later ones, so that a stop during a wait ends
    // the flow with an exception instead of running the next step.
    const std::shared_ptr<bool> alive = AliveFlag();
    auto base = BaseBuildTutorial::BeforeBuildTutorial();
    co_await base;
    if (IsBuild()) co_return;
    SendSingleEvent(TutorialEvents::Tutorial1("quest5_claim"), "quest5_claim");

    SetStep("quests window");
    // Declared outside the locked block because the window is still needed for the quest row and
    // for hiding it after the tap.
    eng::ObjectRef<QuestPopupController> window;
    {
        // Input stays locked until the window is shown, and is released at the end of this block,
        // before the dialog needs the player's taps.
        ScopedInputLock lock(this);
        auto shown = WaitForPopup<QuestPopupController>();
        auto shortly = eng::async::Frames(QuestsWindowFrames, Token());
        // Ends on whichever comes first: the window showing by itself or two frames passing. If it
        // shows in the first frame no open request is sent; otherwise the request goes out and the
        // same wait, already running, picks the window up.
        auto first = eng::async::WhenAny(shown, shortly);
        co_await first;
        // To OpenTaskPopupHandler: the quests window opens on its quests tab.
        if (!shown.IsCompleted()) UiInputBus::Send(OpenQuestsPopup);
        window = co_await shown;
    }
    auto speak = Speak(View().ShowDialog1());
    co_await speak;
    FocusOnWorld();

    SetStep("quest row");
    // The window may have gone while the dialog was played, so the reference is tested again
    // before use.
    if (!window) throw std::runtime_error("the quests window is gone");
    QuestsUIController* quests = window->GetQuestsUIController();
    // The order matters: front() may be called only on a list known to have an element. Throwing
    // ends the tutorial here rather than pointing at nothing.
    if (!quests || quests->SpawnedElements().empty() || !quests->SpawnedElements().front())
        throw std::runtime_error("the quests window has no quest row");
    eng::Transform* goButton = quests->SpawnedElements().front()->GoButtonRoot();
    if (!goButton) throw std::runtime_error("the first quest row has no go button");
    auto point = View().ShowGoKitchen(&goButton->gameObject());
    const BuildingTutorialView::Handle follow = co_await point;
    ThrowIfStopped(alive);
    // Kept among the step's handles as well, so the pointer's following can be released if the
    // flow ends before the tap.
    StepHandles().Add(follow);
    // No time limit: the tutorial waits on the quest until the player taps it.
    auto tap = eng::async::FirstValue(View().OnZoneClicked(), Token());
    co_await tap;
    ThrowIfStopped(alive);
    SendSingleEvent(TutorialEvents::Tutorial1("quest6_go"), "quest6_go");
    follow->Dispose();
    // Hiding is not awaited, so closing the window does not hold up the flow; it may also be gone
    // by now, hence the test.
    if (window) eng::async::Forget(window->Hide(false));
    auto hide = View().HideGoKitchen();
    co_await hide;
    ThrowIfStopped(alive);
}

void BuildKitchen_TutorialHandler::OnPopupOpened() {
    BaseBuildTutorial::OnPopupOpened();
    SendSingleEvent(TutorialEvents::Kitchen_PlusClick(), TutorialEvents::Kitchen_PlusClick::Step);
}

// Reached only when the building is built through the popup. If it gets built another way while
// the popup is awaited, the base flow returns without this call and the event is not sent.
void BuildKitchen_TutorialHandler::OnEnd() {
    BaseBuildTutorial::OnEnd();
    SendEvent(TutorialEvents::Kitchen_BuildProcess());
}

namespace BuildKitchenTutorial {

void Register(const eng::assets::AssetDatabase& assets) {
    BuildTutorialTemplates::RegisterView<BuildKitchen_UITutorial>(
        assets, BuildKitchen_UITutorial::Address, [](BuildKitchen_UITutorial& view, LayoutLinks& links) {
            view.dialog1 = &TutorialViewParts::LinkDialog(links, "Dialog1");
            view.skipButtons.push_back(view.dialog1->skipButton);
            view.buildCanvas = &links.Get<eng::CanvasGroup>("GoKitchen", "buildCanvas");
            // The tap target over the pointed quest is a skip zone: its tap ends the wait.
            auto& target = links.Get<Button>("GoKitchen/Target", "the quest's tap zone");
            view.skipButtons.push_back(&target);
            // The tap zone and the hand are both registered as indicator roots, while only the
            // zone is also a skip button.
            view.indicatorElementRoots.push_back(&target.gameObject());
            view.indicatorElementRoots.push_back(
                &TutorialViewParts::LinkHand(links, "GoKitchen/Hand").gameObject());
        });
    BuildTutorialTemplates::RegisterHandler<BuildKitchen_TutorialHandler>(
        BuildKitchen_TutorialHandler::TemplateKey, BuildKitchen_UITutorial::Address,
        BuildKitchen_TutorialHandler::BuildingKey, false, {0, 0, BuildTutorialTemplates::CameraDepth});
}

} // namespace BuildKitchenTutorial

} // namespace game
