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
    if (overlayVignetteView) {
        overlayVignetteView->SetBlocksRaycasts(false);
        eng::async::Forget(overlayVignetteView->Hide(true));
    }
}

eng::async::Task<> Level1UITutorial::ShowCredits(eng::Vector3 position) {
    MovePointers(position);
    Block(overlayVignetteView, true);
    Fade(creditsLayout, 1);
    co_await ShowVignette(overlayVignetteView, false);
}

eng::async::Task<> Level1UITutorial::HideCredits(bool isImmediately) {
    Fade(creditsLayout, 0);
    co_await HideVignette(overlayVignetteView, isImmediately);
    Block(overlayVignetteView, false);
}

void Level1UITutorial::Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, Address, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<Level1UITutorial>();
        view.canvas = root.GetComponent<eng::Canvas>();
        view.overlayVignetteView = &TutorialViewParts::LinkVignette(links, "Vignette");
        view.creditsLayout = &links.Get<eng::CanvasGroup>("Credits", "creditsLayout");
        view.indicatorElementRoots.push_back(&links.Find("Credits/Hand", "indicatorElementRoots"));
    });
}

} // namespace game
