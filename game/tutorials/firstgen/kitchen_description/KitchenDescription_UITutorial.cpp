/*
 * Shows and hides the tutorial's hints by fading canvas groups and switching whether they block
 * taps, and passes the clicks of its two buttons on as streams. Show has to run first, since it
 * connects the buttons to the subjects behind SkipClicks and GoClicks. Both explanation panels
 * share nextCanvas, so hiding either one also takes the next button away.
 */
#include "game/tutorials/firstgen/kitchen_description/KitchenDescription_UITutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gui/layout/LayoutTemplates.h"
#include "game/gui/ui/Button.h"

namespace game {

void KitchenDescription_UITutorial::Show() {
    FirstGenView::Show();
    Relay(skipButton, _skip);
    Relay(goToTheTableButton, _go);
}

// Only nextCanvas is made to block taps; furnaceCandler is just faded in.
void KitchenDescription_UITutorial::ShowOpenFirePlace() {
    Fade(furnaceCandler, 1);
    Block(nextCanvas, true);
    Fade(nextCanvas, 1);
}

// The flag is unnamed and unused: the groups fade out the same way whatever the caller passes.
void KitchenDescription_UITutorial::HideOpenFirePlace(bool) {
    Fade(furnaceCandler, 0);
    Block(nextCanvas, false);
    Fade(nextCanvas, 0);
}

void KitchenDescription_UITutorial::ShowOpenFirePlace1() {
    Block(helloCanvas, true);
    Fade(helloCanvas, 1);
    Block(nextCanvas, true);
    Fade(nextCanvas, 1);
}

void KitchenDescription_UITutorial::HideOpenFirePlace1(bool) {
    Fade(helloCanvas, 0);
    Block(helloCanvas, false);
    Block(nextCanvas, false);
    Fade(nextCanvas, 0);
}

std::shared_ptr<eng::rx::IDisposable>
KitchenDescription_UITutorial::ShowGoToTheTable(eng::Transform* uiPosition) {
    // A null position is passed on as a null target instead of being dereferenced. The returned
    // handle belongs to the caller; HideGoToTheTable hides the group but does not touch the
    // handle.
    auto follow = FollowUI(uiPosition ? &uiPosition->gameObject() : nullptr);
    Block(clickGoButtonCanvas, true);
    Fade(clickGoButtonCanvas, 1);
    return follow;
}

void KitchenDescription_UITutorial::HideGoToTheTable(bool) {
    Fade(clickGoButtonCanvas, 0);
    Block(clickGoButtonCanvas, false);
}

void KitchenDescription_UITutorial::Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, Address, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<KitchenDescription_UITutorial>();
        view.canvas = root.GetComponent<eng::Canvas>();
        view.furnaceCandler = &links.Get<eng::CanvasGroup>("Workers", "furnaceCandler");
        view.helloCanvas = &links.Get<eng::CanvasGroup>("Tasks", "helloCanvas");
        view.nextCanvas = &links.Get<eng::CanvasGroup>("Next", "nextCanvas");
        view.skipButton = &links.Get<Button>("Next/Button", "skipButton");
        view.clickGoButtonCanvas = &links.Get<eng::CanvasGroup>("Go", "clickGoButtonCanvas");
        view.goToTheTableButton = &links.Get<Button>("Go/Zone", "goToTheTableButton");
        // The tap zone is listed beside the hand, so it is treated as a pointer too.
        for (const char* pointer : {"Go/Hand", "Go/Zone"})
            view.indicatorElementRoots.push_back(&links.Find(pointer, "indicatorElementRoots"));
    });
}

} // namespace game
