/*
 * Shows and hides tutorial hints, each a set of canvas groups with a vignette that blocks taps
 * while the hint is up. The paired methods only choose the groups; ShowHint and HideHint do the
 * work, and both wait for the vignette. The hints share one vignette and one pointer list, so one
 * should be hidden before the next is shown.
 */
#include "game/tutorials/firstgen/level_one/Level1UITutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/tutorials/presentation/TutorialViewParts.h"
#include "game/tutorials/presentation/VignetteView.h"

namespace game {

void Level1UITutorial::Show() {
    FirstGenView::Show();
    // The vignette is not in Groups(), so its starting state is set here: not blocking and hidden
    // at once. Show is no coroutine, so the hide is started without waiting for it.
    if (overlayVignetteView) {
        overlayVignetteView->SetBlocksRaycasts(false);
        eng::async::Forget(overlayVignetteView->Hide(true));
    }
}

// The groups come by value because a coroutine keeps its own copy of such a parameter. The callers
// pass a temporary list and return before the task has to be done, so a reference could outlive
// the list.
eng::async::Task<> Level1UITutorial::ShowHint(std::vector<eng::CanvasGroup*> groups, eng::Vector3 position) {
    MovePointers(position);
    Block(overlayVignetteView, true);
    for (eng::CanvasGroup* group : groups)
        Fade(group, 1);
    // Only the vignette is waited for; the fades above are started and not awaited.
    co_await ShowVignette(overlayVignetteView, false);
}

eng::async::Task<> Level1UITutorial::HideHint(std::vector<eng::CanvasGroup*> groups, bool isImmediately) {
    for (eng::CanvasGroup* group : groups)
        Fade(group, 0);
    // isImmediately reaches the vignette only. Blocking is lifted after the vignette's hide is
    // done, so taps stay blocked until then.
    co_await HideVignette(overlayVignetteView, isImmediately);
    Block(overlayVignetteView, false);
}

eng::async::Task<> Level1UITutorial::ShowCredits(eng::Vector3 position) {
    return ShowHint({creditsLayout}, position);
}
eng::async::Task<> Level1UITutorial::HideCredits(bool isImmediately) {
    return HideHint({creditsLayout}, isImmediately);
}
// Both groups go into one call, so the pointers are moved and the vignette is shown once for the
// pair.
eng::async::Task<> Level1UITutorial::ShowLevelUpAttack(eng::Vector3 position) {
    return ShowHint({attackImprovementsLayout1, attackImprovementsLayout2}, position);
}
eng::async::Task<> Level1UITutorial::HideLevelUpAttack(bool isImmediately) {
    return HideHint({attackImprovementsLayout1, attackImprovementsLayout2}, isImmediately);
}
eng::async::Task<> Level1UITutorial::ShowLevelUpAttackSpeed(eng::Vector3 position) {
    return ShowHint({attackSpeedImprovementsLayout1, attackSpeedImprovementsLayout2}, position);
}
eng::async::Task<> Level1UITutorial::HideLevelUpAttackSpeed(bool isImmediately) {
    return HideHint({attackSpeedImprovementsLayout1, attackSpeedImprovementsLayout2}, isImmediately);
}
eng::async::Task<> Level1UITutorial::ShowLevelUpHealth(eng::Vector3 position) {
    return ShowHint({healthImprovementsLayout1, healthImprovementsLayout2}, position);
}
eng::async::Task<> Level1UITutorial::HideLevelUpHealth(bool isImmediately) {
    return HideHint({healthImprovementsLayout1, healthImprovementsLayout2}, isImmediately);
}

void Level1UITutorial::Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, Address, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<Level1UITutorial>();
        view.canvas = root.GetComponent<eng::Canvas>();
        view.overlayVignetteView = &TutorialViewParts::LinkVignette(links, "Vignette");
        view.creditsLayout = &links.Get<eng::CanvasGroup>("Credits", "creditsLayout");
        view.attackImprovementsLayout1 = &links.Get<eng::CanvasGroup>("Attack1", "attackImprovementsLayout1");
        view.attackImprovementsLayout2 = &links.Get<eng::CanvasGroup>("Attack2", "attackImprovementsLayout2");
        view.attackSpeedImprovementsLayout1 =
            &links.Get<eng::CanvasGroup>("AttackSpeed1", "attackSpeedImprovementsLayout1");
        view.attackSpeedImprovementsLayout2 =
            &links.Get<eng::CanvasGroup>("AttackSpeed2", "attackSpeedImprovementsLayout2");
        view.healthImprovementsLayout1 = &links.Get<eng::CanvasGroup>("Health1", "healthImprovementsLayout1");
        view.healthImprovementsLayout2 = &links.Get<eng::CanvasGroup>("Health2", "healthImprovementsLayout2");
        // The hand is the one pointer root of this view; there is no tap zone beside it, as
        // nothing here listens for a tap.
        view.indicatorElementRoots.push_back(&links.Find("Credits/Hand", "indicatorElementRoots"));
    });
}

} // namespace game
