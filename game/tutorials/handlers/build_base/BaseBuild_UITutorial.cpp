/*
 * Shows and hides the hints of a build tutorial and links them from the view's layout. Each hint
 * first sets the view's pointers following a target, then brings in its canvas or vignette and
 * yields the handle that holds the following. The hide methods only fade things out, so releasing
 * the handle is left to the caller. LinkHints has to come before any hint, because the canvases
 * and vignettes are null until it has run. The income and price hints share one vignette, so
 * hiding either one hides it for both.
 */
#include "game/tutorials/handlers/build_base/BaseBuild_UITutorial.h"

#include <memory>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialViewParts.h"
#include "game/tutorials/presentation/VignetteView.h"

namespace game {

void BaseBuild_UITutorial::DeclareFields(TutorialViewFields& fields) const {
    BuildingTutorialView::DeclareFields(fields);
    fields.Add(&BaseBuild_UITutorial::letsBuildCanvas, FieldAccess::Public);
    fields.Add(&BaseBuild_UITutorial::buildClickCanvas, FieldAccess::Public);
    // Left to this class: a concrete view's Show leaves them as the template has them.
    fields.Add(&BaseBuild_UITutorial::overlayVignetteView, FieldAccess::Private);
    fields.Add(&BaseBuild_UITutorial::costVignetteView, FieldAccess::Private);
}

void BaseBuild_UITutorial::Show() { BuildingTutorialView::Show(); }

eng::async::Task<> BaseBuild_UITutorial::Hide() {
    auto hide = BuildingTutorialView::Hide();
    co_await hide;
}

void BaseBuild_UITutorial::SetVignettes(VignetteView* overlay, VignetteView* cost) {
    overlayVignetteView = overlay;
    costVignetteView = cost;
}

eng::async::Task<BuildingTutorialView::Handle>
BaseBuild_UITutorial::ShowBuildRequest(eng::GameObject* worldObject, std::function<void()> action) {
    // The position is asked for long after this call, when the building's object may be gone, so
    // the callback holds an ObjectRef instead of the bare pointer.
    const eng::ObjectRef<eng::GameObject> target(worldObject);
    auto handle = std::make_shared<eng::rx::CompositeDisposable>();
    handle->Add(HandleWorld([target] { return CentreOf(target.Get()); }));
    if (fireplaceButton) {
        // One tap: later taps of this request do nothing.
        auto used = std::make_shared<bool>(false);
        // The tap subscription goes into the same handle as the following, so one release ends
        // both. It is made before the fade is awaited, so a tap during the fade already runs the
        // action.
        fireplaceButton->OnClick()
            .Subscribe([used, action = std::move(action)](Button*) {
                if (*used) return;
                *used = true;
                if (action) action();
            })
            .AddTo(*handle);
    }
    auto raised = RaiseWithVignette(letsBuildCanvas, overlayVignetteView);
    co_await raised;
    co_return handle;
}

eng::async::Task<> BaseBuild_UITutorial::HideBuildRequest() {
    return LowerWithVignette(letsBuildCanvas, overlayVignetteView);
}

eng::async::Task<BuildingTutorialView::Handle> BaseBuild_UITutorial::ShowCostHint(eng::GameObject* element) {
    const eng::ObjectRef<eng::GameObject> target(element);
    // An empty handle is still yielded in that case, so callers can release it without asking
    // whether anything was followed.
    auto handle = std::make_shared<eng::rx::CompositeDisposable>();
    // Without an element (a popup without income rows) the pointers stay where they are.
    if (element) handle->Add(HandleUI([target] { return CentreOf(target.Get()); }));
    auto vignette = ShowVignette(costVignetteView);
    co_await vignette;
    co_return handle;
}

eng::async::Task<BuildingTutorialView::Handle>
BaseBuild_UITutorial::ShowIncomeRoot(eng::GameObject* element) {
    return ShowCostHint(element);
}

eng::async::Task<> BaseBuild_UITutorial::HideIncomeRoot() { return HideVignette(costVignetteView); }

eng::async::Task<BuildingTutorialView::Handle> BaseBuild_UITutorial::ShowConstRoot(eng::GameObject* element) {
    return ShowCostHint(element);
}

eng::async::Task<> BaseBuild_UITutorial::HideCostRoot() { return HideVignette(costVignetteView); }

eng::async::Task<BuildingTutorialView::Handle> BaseBuild_UITutorial::HelpToBuild(eng::GameObject* element) {
    // With false the handle comes back while the group is still fading in, so the caller can start
    // watching the popup at once.
    return ShowFollowing(buildClickCanvas, element, false);
}

eng::async::Task<> BaseBuild_UITutorial::HideHelpToBuild() {
    // The fade-out is started but not awaited: a caller that awaits this method goes on while the
    // hint is still fading.
    eng::async::Forget(AffectCanvas(buildClickCanvas, 0));
    co_return;
}

void BaseBuild_UITutorial::LinkHints(BaseBuild_UITutorial& view, LayoutLinks& links) {
    view.SetVignettes(&TutorialViewParts::LinkVignette(links, "OverlayVignette"),
                      &TutorialViewParts::LinkVignette(links, "CostVignette"));
    view.skipButtons.push_back(&links.Get<Button>("CostVignette/Back", "the cost hints' skip zone"));
    view.letsBuildCanvas = &links.Get<eng::CanvasGroup>("LetsBuild", "letsBuildCanvas");
    view.fireplaceButton = &links.Get<Button>("LetsBuild/Target", "fireplaceButton");
    view.buildClickCanvas = &links.Get<eng::CanvasGroup>("BuildClick", "buildClickCanvas");
    // The tap target joins the two hands as a pointer root, so it moves with the building. This
    // line reads fireplaceButton and must stay below its link.
    view.indicatorElementRoots.push_back(&view.fireplaceButton->gameObject());
    for (const char* path : {"LetsBuild/Hand", "BuildClick/Hand"})
        view.indicatorElementRoots.push_back(&TutorialViewParts::LinkHand(links, path).gameObject());
}

} // namespace game
