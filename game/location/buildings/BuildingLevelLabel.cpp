/*
 * Redraws a building's level text whenever the level, the maximum level or the main screen's marks
 * switch changes. Each subscription leads to Refresh, which rebuilds the text from the current
 * values.
 */
#include "game/location/buildings/BuildingLevelLabel.h"

#include "engine/ui/Text.h"
#include "game/location/buildings/BuildingLevelHandler.h"

namespace game {

void BuildingLevelLabel::Construct(eng::di::Container& container) {
    // The feature service is optional: without it the marks count as off and the level text shows.
    _features = container.TryResolve<IAvailableFeature>();
}

void BuildingLevelLabel::Start() {
    if (_features)
        _marks = _features->IsAvailable(FeatureType::BuildingLevel_MainScreen)
                     ->Subscribe([this](const bool& shown) {
                         _marksShown = shown;
                         Refresh();
                     });
    if (!levelHandler) return;
    _level = levelHandler->Level().Subscribe([this](const int&) { Refresh(); });
    // The maximum matters too: at level 3, a maximum going from 5 to 3 turns "Level 3" into "Level
    // MAX".
    _maxLevel = levelHandler->MaxLevel().Subscribe([this](const int&) { Refresh(); });
}

void BuildingLevelLabel::Refresh() {
    if (!label || !levelHandler) return;
    const std::string shown =
        _marksShown ? std::string()
                    : LevelText(levelHandler->Level().Value(), levelHandler->MaxLevel().Value());
    if (label->GetText() != shown) label->SetText(shown);
}

} // namespace game
