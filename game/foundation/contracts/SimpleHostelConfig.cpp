/*
 * Answers questions about a hostel's levels from two lists: a level is a position in
 * upgradeStates, and its details are in upgrades under a state key. The lookups share the
 * _upgrades cache, so call ClearCache after editing the lists.
 */
#include "game/foundation/contracts/SimpleHostelConfig.h"

namespace game {

void SimpleHostelConfig::GetLevel(int& minLevel, int& maxLevel) const {
    minLevel = 0;
    // Four states give 0 to 3; no states give -1, below the minimum.
    maxLevel = static_cast<int>(upgradeStates.size()) - 1;
}

const SimpleHostelConfig::LevelUpgradeInfo* SimpleHostelConfig::GetLevelConfig(int level) const {
    int minLevel = 0;
    int maxLevel = 0;
    GetLevel(minLevel, maxLevel);
    return LevelConfigByPosition(name, level, minLevel, maxLevel, upgradeStates, upgrades, _upgrades);
}

int SimpleHostelConfig::GetLevelPower(int level) const {
    const LevelUpgradeInfo* info = GetLevelConfig(level);
    return info ? info->upgradePower : LevelPowerNone;
}

std::set<std::string> SimpleHostelConfig::AvailableItems(int level) const {
    return AvailableElementsUpTo(level, upgradeStates, upgrades, _upgrades);
}

std::set<std::string> SimpleHostelConfig::ControlledElements() const {
    std::set<std::string> elements;
    // Walks upgrades directly, so entries that no level refers to count as well.
    for (const LevelUpgradeInfo& info : upgrades) {
        elements.insert(info.addElements.begin(), info.addElements.end());
        elements.insert(info.removeElements.begin(), info.removeElements.end());
    }
    return elements;
}

} // namespace game
