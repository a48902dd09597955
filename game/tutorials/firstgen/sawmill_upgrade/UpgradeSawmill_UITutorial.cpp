/*
 * Shows two hints in turn: one at a given point with a tap zone that runs an action, and one that
 * follows a target. Show connects the zone's button to OnZoneClicked and must come before a
 * request, since a request only listens to that subject. _request holds the listener of the
 * current request and is emptied on showing, on a new request, on the tap and on hiding.
 */
#include "game/tutorials/firstgen/sawmill_upgrade/UpgradeSawmill_UITutorial.h"

#include "engine/rx/Operators.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/presentation/TutorialViewParts.h"
#include "game/tutorials/presentation/VignetteView.h"

namespace game {

std::vector<eng::CanvasGroup*> UpgradeSawmill_UITutorial::Groups() const {
    return {letsBuildCanvas, buildClickCanvas};
}

void UpgradeSawmill_UITutorial::Show() {
    FirstGenView::Show();
    _request.Clear();
    Relay(fireplaceButton, OnZoneClicked);
    // Groups() leaves the vignette out, so it is set to not blocking and hidden at once here.
    if (overlayVignetteView) {
        overlayVignetteView->SetBlocksRaycasts(false);
        eng::async::Forget(overlayVignetteView->Hide(true));
    }
}

void UpgradeSawmill_UITutorial::ShowUpgradeRequest(eng::Vector3 uiPosition, std::function<void()> action) {
    MovePointers(uiPosition);
    Block(overlayVignetteView, true);
    Block(letsBuildCanvas, true);
    // Drops a request that was not tapped, so a tap runs the newest action and not an older one as
    // well.
    _request.Clear();
    OnZoneClicked.AsObservable()
        .Take(1)
        .Subscribe([this, action = std::move(action)](const uint32_t&) {
            _request.Clear();
            if (action) action();
        })
        .AddTo(_request);
    Fade(letsBuildCanvas, 1);
}

void UpgradeSawmill_UITutorial::HideUpgradeRequestRequest(bool) {
    // From here a tap on the zone no longer runs the action, even while the group is still fading
    // out.
    _request.Clear();
    Fade(letsBuildCanvas, 0);
    Block(overlayVignetteView, false);
    Block(letsBuildCanvas, false);
}

std::shared_ptr<eng::rx::IDisposable> UpgradeSawmill_UITutorial::HelpToUpgrade(eng::GameObject* target) {
    // The handle goes to the caller, who must end it separately; HideHelpToBuild only hides the
    // group.
    auto follow = FollowUI(target);
    Block(buildClickCanvas, true);
    Fade(buildClickCanvas, 1);
    return follow;
}

void UpgradeSawmill_UITutorial::HideHelpToBuild() {
    Fade(buildClickCanvas, 0);
    Block(buildClickCanvas, false);
}

void UpgradeSawmill_UITutorial::Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, Address, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<UpgradeSawmill_UITutorial>();
        view.canvas = root.GetComponent<eng::Canvas>();
        view.overlayVignetteView = &TutorialViewParts::LinkVignette(links, "Vignette");
        view.letsBuildCanvas = &links.Get<eng::CanvasGroup>("Request", "letsBuildCanvas");
        view.fireplaceButton = &links.Get<Button>("Request/Zone", "fireplaceButton");
        view.buildClickCanvas = &links.Get<eng::CanvasGroup>("Popup", "buildClickCanvas");
        // The second hint lists a hand but no zone: there the player taps the popup's own button.
        for (const char* pointer : {"Request/Hand", "Request/Zone", "Popup/Hand"})
            view.indicatorElementRoots.push_back(&links.Find(pointer, "indicatorElementRoots"));
    });
}

} // namespace game
