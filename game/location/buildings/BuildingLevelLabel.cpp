#include "game/location/buildings/BuildingLevelLabel.h"

#include "engine/ui/Text.h"
#include "game/location/buildings/BuildingLevelHandler.h"

namespace game {

void BuildingLevelLabel::Start() {
    if (!levelHandler) return;
    _level = levelHandler->Level().Subscribe([this](const int& level) {
        if (label) label->SetText(LevelText(level));
    });
}

} // namespace game
