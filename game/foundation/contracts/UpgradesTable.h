#pragma once
// The level table that the building configurations share: upgrade states by level position, and
// the state records by state key, looked up through a cache built on first use.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Log.h"
#include "game/foundation/contracts/BaseBuildingConfig.h"

namespace game {

// The upgrade state of one level of a hostel or manufacture (the list position is the level).
struct UpgradeKeyInfo {
    std::string upgradeStateInfo;
};

// State records by their stateKey, over a configuration's list of them. The cache holds positions
// into the list, so a copied configuration keeps a valid cache. State keys are unique within one
// configuration; for a repeated key the first record counts.
template <typename Info> class UpgradesCache {
public:
    [[nodiscard]] const Info* Find(const std::vector<Info>& upgrades, const std::string& stateKey) const {
        if (!_positions) {
            _positions.emplace();
            for (size_t i = 0; i < upgrades.size(); ++i)
                _positions->emplace(upgrades[i].stateKey, i);
        }
        const auto it = _positions->find(stateKey);
        return it == _positions->end() || it->second >= upgrades.size() ? nullptr : &upgrades[it->second];
    }
    void Clear() const { _positions.reset(); }

private:
    mutable std::optional<std::map<std::string, size_t>> _positions;
};

// The state record of a level by position (GetLevelConfig of every building configuration): a
// level outside minLevel..maxLevel, or beyond the list, is "Config error"; a state key without a
// record is "No state".
template <typename KeyInfo, typename Info>
[[nodiscard]] const Info* LevelConfigByPosition(std::string_view assetName, int level, int minLevel,
                                                int maxLevel, const std::vector<KeyInfo>& upgradeStates,
                                                const std::vector<Info>& upgrades,
                                                const UpgradesCache<Info>& cache) {
    if (level < minLevel || level > maxLevel || level < 0 ||
        static_cast<size_t>(level) >= upgradeStates.size()) {
        eng::Log::Error(BuildingConfigErrors::ConfigError, assetName, level);
        return nullptr;
    }
    const std::string& stateKey = upgradeStates[static_cast<size_t>(level)].upgradeStateInfo;
    const Info* info = cache.Find(upgrades, stateKey);
    if (!info) eng::Log::Error(BuildingConfigErrors::NoState, stateKey, level, assetName);
    return info;
}

// The elements available at a level of a hostel or manufacture: the states of levels 0 up to
// level, in order, each adding its addElements and then taking away its removeElements. A state
// key without a record is skipped.
template <typename Info>
[[nodiscard]] std::set<std::string>
AvailableElementsUpTo(int level, const std::vector<UpgradeKeyInfo>& upgradeStates,
                      const std::vector<Info>& upgrades, const UpgradesCache<Info>& cache) {
    std::set<std::string> items;
    for (size_t i = 0; i < upgradeStates.size() && static_cast<long long>(i) <= level; ++i) {
        const Info* info = cache.Find(upgrades, upgradeStates[i].upgradeStateInfo);
        if (!info) continue;
        items.insert(info->addElements.begin(), info->addElements.end());
        for (const std::string& removed : info->removeElements)
            items.erase(removed);
    }
    return items;
}

} // namespace game

template <> struct eng::json::Codec<game::UpgradeKeyInfo> {
    static constexpr auto Fields =
        std::make_tuple(Field("upgradeStateInfo", &game::UpgradeKeyInfo::upgradeStateInfo));
};
