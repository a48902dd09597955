/*
 * Shows and hides the steps of the tutorial's view and ties the pointer and the tap zones to them.
 * A showing step with a pointer or a zone first makes its handle, then awaits the fade-in, and
 * yields the handle only when the group is fully in. The matching hide fades the same group to 0
 * and leaves the handle for the caller to dispose. The steps work on the fields that Register
 * links from the layout, so those links have to be in place before a step is shown.
 */
#include "game/tutorials/handlers/t1_build_dorm/t1_build_dorm_UITutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "game/tutorials/presentation/TutorialViewParts.h"
#include "game/tutorials/presentation/VignetteView.h"
#include "game/tutorials/presentation/ZoneTap.h"

namespace game {

void t1_build_dorm_UITutorial::DeclareFields(TutorialViewFields& fields) const {
    // The base adds its own fields to the same list; without this call only the fields named below
    // would be declared.
    BaseUITutorial::DeclareFields(fields);
    using V = t1_build_dorm_UITutorial;
    fields.Add(&V::costView, FieldAccess::Public);
    fields.Add(&V::overlayVignetteView, FieldAccess::Public);
    fields.Add(&V::helloCanvas, FieldAccess::Public);
    fields.Add(&V::buildClickCanvas, FieldAccess::Public);
    fields.Add(&V::enterTasksCanvas, FieldAccess::Public);
    fields.Add(&V::buyCanvas, FieldAccess::Public);
    fields.Add(&V::claimCanvas, FieldAccess::Public);
}

// Awaits one fade of the group to alpha, 1 to show and 0 to hide. When locked, the same fade task
// is wrapped by ZoneTap::Locked with this view as the owner, so the lock lasts as long as the
// fade.
eng::async::Task<> t1_build_dorm_UITutorial::Fade(eng::CanvasGroup* group, float alpha, bool locked) {
    auto fade = locked ? ZoneTap::Locked(this, AffectCanvas(group, alpha)) : AffectCanvas(group, alpha);
    co_await fade;
}

// Without a RectTransform the object's own position is used, and a null element gives the zero
// point. A world rectangle at x 100, y 40 with width 60 and height 20 gives (130, 50, 0).
eng::Vector3 t1_build_dorm_UITutorial::CentreOf(eng::GameObject* element) {
    const eng::RectTransform* rect = element ? element->GetComponent<eng::RectTransform>() : nullptr;
    if (!rect) return element ? element->transform().Position() : eng::Vector3{};
    const eng::Rect area = rect->WorldRect();
    return {area.x + area.width / 2, area.y + area.height / 2, 0};
}

eng::async::Task<> t1_build_dorm_UITutorial::ShowIntroText() {
    auto fade = Fade(helloCanvas, 1, false);
    co_await fade;
}

eng::async::Task<> t1_build_dorm_UITutorial::HideIntroText() {
    eng::async::Forget(Fade(helloCanvas, 0, false));
    co_return;
}

t1_build_dorm_UITutorial::DialogHandle t1_build_dorm_UITutorial::ShowDialog1() { return Dialog(dialog1); }

t1_build_dorm_UITutorial::DialogHandle t1_build_dorm_UITutorial::ShowDialog2() { return Dialog(dialog2); }

eng::async::Task<t1_build_dorm_UITutorial::Handle>
t1_build_dorm_UITutorial::ShowClickBuy(eng::GameObject* worldObject, std::function<void()> onClick) {
    // The pointer and the tap are set up before the fade, so the zone already answers when the
    // fade's input lock ends.
    auto handle = ZoneTap::Listen(HandleWorld(worldObject), buildButtonZoneTrigger, std::move(onClick));
    auto fade = Fade(buildClickCanvas, 1, true);
    co_await fade;
    co_return handle;
}

eng::async::Task<> t1_build_dorm_UITutorial::HideClickBuy() {
    auto fade = Fade(buildClickCanvas, 0, true);
    co_await fade;
}

eng::async::Task<t1_build_dorm_UITutorial::Handle>
t1_build_dorm_UITutorial::HelpToBuild(eng::GameObject* uiElement) {
    // The lambda runs after this call has returned, when the popup may be closed, so it keeps an
    // ObjectRef and not the raw pointer. A null from Get makes CentreOf give the zero point.
    const eng::ObjectRef<eng::GameObject> target(uiElement);
    // This step has no tap zone of its own, so the composite is made here and holds the pointer
    // alone.
    auto handle = std::make_shared<eng::rx::CompositeDisposable>();
    handle->Add(HandleUI([target] { return CentreOf(target.Get()); }));
    auto fade = Fade(buyCanvas, 1, false);
    co_await fade;
    co_return handle;
}

eng::async::Task<> t1_build_dorm_UITutorial::HideHelpToBuild() {
    auto fade = Fade(buyCanvas, 0, false);
    co_await fade;
}

eng::async::Task<t1_build_dorm_UITutorial::Handle>
t1_build_dorm_UITutorial::ShowEnterTaskPopup(std::function<void()> onClick) {
    auto handle = ZoneTap::Listen(nullptr, enterTasksZoneTrigger, std::move(onClick));
    // Not locked: the quests button under the zone is on screen from the fade's first frame.
    auto fade = Fade(enterTasksCanvas, 1, false);
    co_await fade;
    co_return handle;
}

eng::async::Task<> t1_build_dorm_UITutorial::HideEnterTaskPopup() {
    // Locked, unlike the fade-in: input is held back until the group has faded out.
    auto fade = Fade(enterTasksCanvas, 0, true);
    co_await fade;
}

eng::async::Task<t1_build_dorm_UITutorial::Handle>
t1_build_dorm_UITutorial::ShowClaim(eng::GameObject* goButtonRoot, std::function<void()> onClick) {
    const eng::ObjectRef<eng::GameObject> target(goButtonRoot);
    auto handle = ZoneTap::Listen(HandleUI([target] { return CentreOf(target.Get()); }), claimZoneTrigger,
                                  std::move(onClick));
    // The row's button shows above the darkening, and the zone lies above the button, so that the
    // tap still goes to the zone.
    if (goButtonRoot) {
        // Both lifts go into the handle, so disposing it undoes them together with the pointer and
        // the tap subscription. With no button neither element is lifted.
        handle->Add(TutorialHelpers::Overlay(goButtonRoot));
        handle->Add(TutorialHelpers::Overlay(claimZoneTrigger, TutorialHelpers::TutorialLayer,
                                             TutorialHelpers::BoardOverlayOrder));
    }
    auto fade = Fade(claimCanvas, 1, true);
    co_await fade;
    co_return handle;
}

eng::async::Task<> t1_build_dorm_UITutorial::HideClaim() {
    auto fade = Fade(claimCanvas, 0, true);
    co_await fade;
}

namespace FirstShelterTutorialView {

void Register(const eng::assets::AssetDatabase& assets) {
    // The callback adds the view to the layout's root and fills its fields. In each link the path
    // names the place in the layout and the last argument names the field being filled.
    LayoutTemplates::Register(
        assets, t1_build_dorm_UITutorial::Address, [](eng::GameObject& root, LayoutLinks& links) {
            auto& view = root.AddComponent<t1_build_dorm_UITutorial>();
            view.costView = &TutorialViewParts::LinkVignette(links, "CostVignette");
            view.overlayVignetteView = &TutorialViewParts::LinkVignette(links, "OverlayVignette");
            view.dialog1 = &TutorialViewParts::LinkDialog(links, "Dialog1");
            view.dialog2 = &TutorialViewParts::LinkDialog(links, "Dialog2");
            view.helloCanvas = &links.Get<eng::CanvasGroup>("Hello", "helloCanvas");
            view.buildClickCanvas = &links.Get<eng::CanvasGroup>("BuildClick", "buildClickCanvas");
            view.buyCanvas = &links.Get<eng::CanvasGroup>("Buy", "buyCanvas");
            view.enterTasksCanvas = &links.Get<eng::CanvasGroup>("EnterTasks", "enterTasksCanvas");
            view.claimCanvas = &links.Get<eng::CanvasGroup>("Claim", "claimCanvas");
            view.buildButtonZoneTrigger = &links.Get<Button>("BuildClick/Zone", "buildButtonZoneTrigger");
            view.enterTasksZoneTrigger = &links.Get<Button>("EnterTasks/Zone", "enterTasksZoneTrigger");
            view.claimZoneTrigger = &links.Get<Button>("Claim/Zone", "claimZoneTrigger");
            // Every pointer part goes to the target of the step shown: the zones lie under the hands.
            for (const char* path : {"BuildClick/Zone", "Claim/Zone"})
                view.indicatorElementRoots.push_back(&links.Find(path, "indicatorElementRoots"));
            for (const char* path : {"BuildClick/Hand", "Buy/Hand", "Claim/Hand"})
                view.indicatorElementRoots.push_back(&TutorialViewParts::LinkHand(links, path).gameObject());
            // Linked as a hand but kept out of indicatorElementRoots, because this step shows no
            // moving pointer.
            TutorialViewParts::LinkHand(links, "EnterTasks/Hand");
            view.skipButtons.push_back(&links.Get<Button>("Hello/Skip", "skipButtons"));
            // Reads the dialogs' own buttons, so both dialogs must be linked before this point.
            view.skipButtons.push_back(view.dialog1->skipButton);
            view.skipButtons.push_back(view.dialog2->skipButton);
        });
}

} // namespace FirstShelterTutorialView

} // namespace game
