/*
 * Turns a building level into its upgrade record, taking the level as a position in upgradeStates.
 * Power and recipe are both read off the record that GetLevelConfig returns, so they share its
 * range check and its error line.
 */
#include "game/foundation/contracts/SimpleManufactureConfig.h"

namespace game {

void SimpleManufactureConfig::GetLevel(int& minLevel, int& maxLevel) const {
    minLevel = 0;
    // With no states this is -1, below minLevel, so no level passes the range check; three states
    // give 0 to 2.
    maxLevel = static_cast<int>(upgradeStates.size()) - 1;
}

const SimpleManufactureConfig::LevelUpgradeInfo* SimpleManufactureConfig::GetLevelConfig(int level) const {
    int minLevel = 0;
    int maxLevel = 0;
    GetLevel(minLevel, maxLevel);
    return LevelConfigByPosition(name, level, minLevel, maxLevel, upgradeStates, upgrades, _upgrades);
}

int SimpleManufactureConfig::GetLevelPower(int level) const {
    const LevelUpgradeInfo* info = GetLevelConfig(level);
    return info ? info->upgradePower : LevelPowerNone;
}

const game::ActualResourceProcessConfig*
SimpleManufactureConfig::ActualResourceProcessConfig(int level) const {
    const LevelUpgradeInfo* info = GetLevelConfig(level);
    // Points into upgrades, so it holds only while that list is left unchanged.
    return info ? &info->state : nullptr;
}

std::set<std::string> SimpleManufactureConfig::AvailableItems(int level) const {
    return AvailableElementsUpTo(level, upgradeStates, upgrades, _upgrades);
}

} // namespace game
