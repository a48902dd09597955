#pragma once
// The view of the start game tutorial: the furnace tutorials' view, its pointer a little off the
// fireplace.
#include "game/tutorials/firstgen/common/FurnaceTutorialView.h"

namespace game {

class StartGame_UITutorial final : public FurnaceTutorialView {
public:
    static constexpr const char* Address = "ui/tutorials/StartGame_UITutorial";
    static constexpr eng::Vector3 FireplaceOffset{2.1f, -1.5f, 0};

    static void Register(const eng::assets::AssetDatabase& assets);
};

} // namespace game
