/*
 * Shows and hides the two pointer hints of an upgrade tutorial, each on its own canvas. LinkHints
 * fills the canvases and hands from the layout, and must have done so before a hint is shown. The
 * upgrade flow then shows the panel's hint, hides it, shows the popup's hint and hides that,
 * starting over when the popup closes without an upgrade.
 */
#include "game/tutorials/handlers/upgrade_base/BaseUpgrade_UITutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialViewParts.h"

namespace game {

void BaseUpgrade_UITutorial::DeclareFields(TutorialViewFields& fields) const {
    BuildingTutorialView::DeclareFields(fields);
    fields.Add(&BaseUpgrade_UITutorial::clickUpgradeCanvas, FieldAccess::Public);
    fields.Add(&BaseUpgrade_UITutorial::lastClickCanvas, FieldAccess::Public);
}

void BaseUpgrade_UITutorial::Show() { BuildingTutorialView::Show(); }

eng::async::Task<> BaseUpgrade_UITutorial::Hide() {
    auto hide = BuildingTutorialView::Hide();
    co_await hide;
}

eng::async::Task<BaseUpgrade_UITutorial::Handle>
BaseUpgrade_UITutorial::ShowClickMainUpgrade(eng::GameObject* element) {
    // The yielded handle only ends the following; the canvas stays up until the matching Hide
    // call, so a caller needs both.
    return ShowFollowing(clickUpgradeCanvas, element);
}

eng::async::Task<> BaseUpgrade_UITutorial::HideClickMainUpgrade() {
    return AffectCanvas(clickUpgradeCanvas, 0);
}

eng::async::Task<BaseUpgrade_UITutorial::Handle>
BaseUpgrade_UITutorial::ShowNextClick(eng::GameObject* element) {
    return ShowFollowing(lastClickCanvas, element);
}

eng::async::Task<> BaseUpgrade_UITutorial::HideNextClick() { return AffectCanvas(lastClickCanvas, 0); }

// Call it once per view: the hands are appended to indicatorElementRoots, so a second call would
// list them twice.
void BaseUpgrade_UITutorial::LinkHints(BaseUpgrade_UITutorial& view, LayoutLinks& links) {
    view.clickUpgradeCanvas = &links.Get<eng::CanvasGroup>("ClickUpgrade", "clickUpgradeCanvas");
    view.lastClickCanvas = &links.Get<eng::CanvasGroup>("LastClick", "lastClickCanvas");
    for (const char* path : {"ClickUpgrade/Hand", "LastClick/Hand"})
        view.indicatorElementRoots.push_back(&TutorialViewParts::LinkHand(links, path).gameObject());
}

BaseUpgrade_UITutorial::DialogHandle BaseUpgradeDialog_UITutorial::ShowDialog1() { return Dialog(dialog1); }

} // namespace game
