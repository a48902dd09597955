#include "game/location/buildings/BuildingLevelLabel.h"

#include "engine/ui/Text.h"
#include "game/location/buildings/BuildingLevelHandler.h"

namespace game {

void BuildingLevelLabel::Start() {
    if (!levelHandler) return;
    _level = levelHandler->Level().Subscribe([this](const int&) { Refresh(); });
    _maxLevel = levelHandler->MaxLevel().Subscribe([this](const int&) { Refresh(); });
}

void BuildingLevelLabel::Refresh() {
    if (!label || !levelHandler) return;
    const std::string shown = LevelText(levelHandler->Level().Value(), levelHandler->MaxLevel().Value());
    if (label->GetText() != shown) label->SetText(shown);
}

} // namespace game
