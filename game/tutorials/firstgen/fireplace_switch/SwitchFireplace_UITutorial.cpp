/*
 * Registers the layout under Address with a builder that adds this view to the root and has the
 * furnace view's Link fill it.
 */
#include "game/tutorials/firstgen/fireplace_switch/SwitchFireplace_UITutorial.h"

#include "engine/scene/GameObject.h"
#include "game/gui/layout/LayoutTemplates.h"

namespace game {

void SwitchFireplace_UITutorial::Register(const eng::assets::AssetDatabase& assets) {
    LayoutTemplates::Register(assets, Address, [](eng::GameObject& root, LayoutLinks& links) {
        Link(root.AddComponent<SwitchFireplace_UITutorial>(), root, links);
    });
}

} // namespace game
