/*
 * Plays the look of a tutorial with no steps behind it. The handler's Start launches Flow, which
 * prepares the view, resolves the target path and awaits Play. Play raises the element, points the
 * hand, darkens the screen and starts the dialog, then waits for the delay or a tap and undoes
 * these in turn. ForceStop follows once Play has ended or thrown. Play relies on the pointers that
 * Register fills in.
 */
#include "game/tutorials/presentation/TutorialPreviewView.h"

#include <memory>

#include "engine/async/FrameWaits.h"
#include "engine/async/ObservableWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/tutorials/presentation/TutorialViewParts.h"
#include "game/tutorials/presentation/VignetteView.h"

namespace game {

void TutorialPreviewView::DeclareFields(TutorialViewFields& fields) const {
    BaseUITutorial::DeclareFields(fields);
    fields.Add(&TutorialPreviewView::vignette, FieldAccess::Public);
}

eng::async::Task<> TutorialPreviewView::Play(eng::ObjectRef<eng::GameObject> target) {
    const eng::async::CancellationToken token = DestroyToken();
    Show();
    // Held by the view's object too, so that its end puts the element back whatever the flow did.
    const TutorialHandle lift = target ? TutorialHelpers::Overlay(target.Get()) : nullptr;
    if (lift) eng::rx::AddTo(lift, gameObject().Disposables());
    // The hand points at the middle of the element, wherever its pivot lies.
    const auto follow = HandleUI([target]() -> eng::Vector3 {
        // The reference is tested on each call, since the element can go while the hand follows
        // it. An area at x 100 with width 40 gives 120; an element without a RectTransform gives
        // its own position, a missing one the origin.
        const eng::RectTransform* rect = target ? target->GetComponent<eng::RectTransform>() : nullptr;
        if (!rect) return target ? target->transform().Position() : eng::Vector3{};
        const eng::Rect area = rect->WorldRect();
        return {area.x + area.width / 2, area.y + area.height / 2, 0};
    });
    if (hand) hand->gameObject().SetActive(true);
    // Not awaited, so the dialog starts while the screen is still darkening.
    eng::async::Forget(ShowVignette(vignette));
    const std::shared_ptr<TutorialCharacterDialog::HideHandler> hide = Dialog(dialog);

    const auto zones = OnZoneClicked();
    auto delay = eng::async::Delay(DialogSeconds, eng::TimeKind::Scaled, token);
    auto tap = eng::async::FirstValue(zones, token);
    auto first = eng::async::WhenAny(delay, tap);
    const auto chosen = co_await eng::async::SuppressCancel(first);
    // An empty result means the wait was cancelled because the view is being destroyed, so no
    // member is touched from here on.
    if (!chosen) co_return;

    if (hide) {
        auto fade = hide->Hide(false);
        co_await fade;
    }
    // The view can be destroyed during the await; the token is a local copy, so it can be asked
    // before any member is used.
    if (token.IsCancellationRequested()) co_return;
    if (hand) hand->gameObject().SetActive(false);
    follow->Dispose();
    auto dark = HideVignette(vignette);
    co_await dark;
    if (token.IsCancellationRequested()) co_return;
    // Lowered last: any earlier, the element would drop under a layer that is still dark.
    if (lift) lift->Dispose();
}

void TutorialPreviewHandler::Start() { eng::async::Forget(Flow()); }

eng::async::Task<> TutorialPreviewHandler::Flow() {
    // Whatever fails, the stop runs: the view goes and the element is put back.
    try {
        co_await PrepareView();
        if (TutorialPreviewView* view = UiHandler.Get()) {
            auto play = view->Play(eng::InputReplay::FindByPath(targetPath));
            co_await play;
        }
    } catch (const std::exception& e) {
        eng::Log::Exception(e, "tutorial preview");
    }
    ForceStop();
}

namespace TutorialPresentationTemplates {

void Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(
        assets, TutorialPreviewView::Address, [](eng::GameObject& root, LayoutLinks& links) {
            auto& view = root.AddComponent<TutorialPreviewView>();
            view.vignette = &TutorialViewParts::LinkVignette(links, "Vignette");
            view.dialog = &TutorialViewParts::LinkDialog(links, "Dialog");
            view.hand = &TutorialViewParts::LinkHand(links, "Hand");
            view.indicatorElementRoots.push_back(&view.hand->gameObject());
            view.skipButtons.push_back(&links.Get<Button>("Vignette/Back", "skipButtons"));
            // Reads the button from the dialog, so LinkDialog has to run first.
            view.skipButtons.push_back(view.dialog->skipButton);
        });
}

} // namespace TutorialPresentationTemplates

} // namespace game
