/*
 * Answers level questions about a furnace from two tables: upgradeStates maps a level to a state
 * key, and upgrades holds the state for each key. GetLevelConfig and the power go through
 * LevelConfigByPosition, whereas the temperature, recipe and GetState lookups match the
 * upgradeLevel value through StateByLevelValue. A failed match there is logged and yields null,
 * which callers must check.
 */
#include "game/foundation/contracts/FurnaceStateConfig.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {

// Entries may stand in any order: upgradeLevel values 2, 0, 1 give 0 and 2. An empty table gives 0
// and -1, a range that no level falls into.
void FurnaceStateConfig::GetLevel(int& minLevel, int& maxLevel) const {
    if (upgradeStates.empty()) {
        minLevel = 0;
        maxLevel = -1;
        return;
    }
    const auto [lowest, highest] = std::minmax_element(
        upgradeStates.begin(), upgradeStates.end(),
        [](const UpgradeKeyInfo& a, const UpgradeKeyInfo& b) { return a.upgradeLevel < b.upgradeLevel; });
    minLevel = lowest->upgradeLevel;
    maxLevel = highest->upgradeLevel;
}

const FurnaceStateConfig::LevelUpgradeInfo* FurnaceStateConfig::GetLevelConfig(int level) const {
    int minLevel = 0;
    int maxLevel = 0;
    GetLevel(minLevel, maxLevel);
    return LevelConfigByPosition(name, level, minLevel, maxLevel, upgradeStates, upgrades, _upgrades);
}

int FurnaceStateConfig::GetLevelPower(int level) const {
    const LevelUpgradeInfo* info = GetLevelConfig(level);
    return info ? info->upgradePower : LevelPowerNone;
}

// Finds the level's entry first, then the state its key names; the first match wins in both. The
// result points into upgrades, so changing that vector can leave it dangling.
const FurnaceStateConfig::LevelUpgradeInfo* FurnaceStateConfig::StateByLevelValue(int level) const {
    const auto entry = std::find_if(upgradeStates.begin(), upgradeStates.end(),
                                    [level](const UpgradeKeyInfo& key) { return key.upgradeLevel == level; });
    if (entry == upgradeStates.end()) {
        eng::Log::Error(BuildingConfigErrors::ConfigError, name, level);
        return nullptr;
    }
    const auto state = std::find_if(upgrades.begin(), upgrades.end(), [&entry](const LevelUpgradeInfo& info) {
        return info.stateKey == entry->upgradeStateInfo;
    });
    if (state == upgrades.end()) {
        eng::Log::Error(BuildingConfigErrors::NoState, entry->upgradeStateInfo, level, name);
        return nullptr;
    }
    return &*state;
}

const TemperatureConfigSO* FurnaceStateConfig::ActualTemperatureConfig(int level) const {
    const LevelUpgradeInfo* state = StateByLevelValue(level);
    return state ? state->temperatures.Get() : nullptr;
}

const game::ActualResourceProcessConfig*
FurnaceStateConfig::ActualResourceProcessConfig(int level, FurnaceMode mode) const {
    const LevelUpgradeInfo* state = StateByLevelValue(level);
    if (!state) return nullptr;
    // Stays null for a value outside the enum, so such a mode ends in the same error as a recipe
    // that is not set.
    const std::optional<game::ActualResourceProcessConfig>* recipe = nullptr;
    switch (mode) {
    case FurnaceMode::None:
        recipe = &state->disabledState;
        break;
    case FurnaceMode::Mode1:
        recipe = &state->mode1Config;
        break;
    case FurnaceMode::Mode2:
        recipe = &state->mode2Config;
        break;
    }
    if (!recipe || !recipe->has_value()) {
        eng::Log::Error(BuildingConfigErrors::EmptyConfig, level, ToString(mode), name);
        return nullptr;
    }
    return &**recipe;
}

// The mode has no influence here, since one state holds the recipes of all modes.
const FurnaceStateConfig::LevelUpgradeInfo* FurnaceStateConfig::GetState(int level, FurnaceMode) const {
    return StateByLevelValue(level);
}

// The same worker ids at every level, sorted and with duplicates merged by the set.
std::set<std::string> FurnaceStateConfig::AvailableItems(int) const {
    return {workerIds.begin(), workerIds.end()};
}

} // namespace game
