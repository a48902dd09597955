#pragma once
// The view of the fireplace switch tutorial: the furnace tutorials' view, its pointer on the
// fireplace.
#include "game/tutorials/firstgen/common/FurnaceTutorialView.h"

namespace game {

class SwitchFireplace_UITutorial final : public FurnaceTutorialView {
public:
    static constexpr const char* Address = "ui/tutorials/SwitchFireplace_UITutorial";

    static void Register(const eng::assets::AssetDatabase& assets);
};

} // namespace game
