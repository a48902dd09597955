/*
 * Registers the layout template at Address: its build step adds the view to the root, links it,
 * then sets the pointer's offset from the fireplace.
 */
#include "game/tutorials/firstgen/start_game/StartGame_UITutorial.h"

#include "engine/scene/GameObject.h"
#include "game/gui/layout/LayoutTemplates.h"

namespace game {

void StartGame_UITutorial::Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, Address, [](eng::GameObject& root, LayoutLinks& links) {
        auto& view = root.AddComponent<StartGame_UITutorial>();
        Link(view, root, links);
        view.fireplaceOffset = FireplaceOffset;
    });
}

} // namespace game
