/*
 * Builds the hostel hint from its layout and shows it with a pointer that follows the building.
 */
#include "game/tutorials/firstgen/hostel_purchase/BuyHostel_UITutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gui/layout/LayoutTemplates.h"

namespace game {

std::shared_ptr<eng::rx::IDisposable> BuyHostel_UITutorial::ShowRewards(eng::GameObject* building) {
    auto follow = FollowWorld(building);
    // Blocking is turned off before the panel fades in, so the hint does not catch the taps meant
    // for the building.
    Block(goExpeditionCanvas, false);
    Fade(goExpeditionCanvas, 1);
    return follow;
}

// This only fades the panel; the pointer keeps following until the caller disposes the handle from
// ShowRewards.
void BuyHostel_UITutorial::HideRewards(bool) { Fade(goExpeditionCanvas, 0); }

void BuyHostel_UITutorial::Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, Address, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<BuyHostel_UITutorial>();
        view.canvas = root.GetComponent<eng::Canvas>();
        view.goExpeditionCanvas = &links.Get<eng::CanvasGroup>("Hint", "goExpeditionCanvas");
        view.indicatorElementRoots.push_back(&links.Find("Hint/Hand", "indicatorElementRoots"));
    });
}

} // namespace game
