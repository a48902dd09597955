#pragma once
// A hostel (dormitory): its beds and things, and per level the power it asks for, the upgrade
// price and the elements of the location that the level shows and hides.
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/foundation/contracts/BaseBuildingConfig.h"
#include "game/foundation/contracts/UpgradesTable.h"

namespace game {

class SimpleHostelConfig final : public BaseBuildingConfig,
                                 public ITitleConfig,
                                 public ILevelPowerConfig,
                                 public ILevelBuildingConfig,
                                 public IThingsConfig {
public:
    struct LevelUpgradeInfo {
        std::string stateKey;
        int upgradePower = 0;
        std::vector<std::string> addElements;
        std::vector<std::string> removeElements;
        BuyData upgradeInfo;
    };

    [[nodiscard]] const std::string& Title() const override { return title; }
    [[nodiscard]] const std::vector<std::string>& Things() const override { return things; }
    // When not blank, the building's order reference at start.
    [[nodiscard]] const std::string& InitialBuildingRef() const { return initialBuildingRef; }

    // 0 and the number of upgrade states minus 1.
    void GetLevel(int& minLevel, int& maxLevel) const override;
    [[nodiscard]] const LevelUpgradeInfo* GetLevelConfig(int level) const;
    [[nodiscard]] int GetLevelPower(int level) const override;
    [[nodiscard]] std::set<std::string> AvailableItems(int level) const override;
    // Every element that some state adds or removes.
    [[nodiscard]] std::set<std::string> ControlledElements() const;

    [[nodiscard]] const LevelUpgradeInfo* FindUpgrade(const std::string& stateKey) const {
        return _upgrades.Find(upgrades, stateKey);
    }
    // Drops the state cache (after the lists were edited).
    void ClearCache() const { _upgrades.Clear(); }

    std::string title;
    std::string initialBuildingRef;
    std::vector<std::string> beds;
    std::vector<std::string> things;
    std::vector<UpgradeKeyInfo> upgradeStates;
    std::vector<LevelUpgradeInfo> upgrades;

private:
    UpgradesCache<LevelUpgradeInfo> _upgrades;
};

} // namespace game

template <> struct eng::json::Codec<game::SimpleHostelConfig::LevelUpgradeInfo> {
    using T = game::SimpleHostelConfig::LevelUpgradeInfo;
    static constexpr auto Fields =
        std::make_tuple(Field("stateKey", &T::stateKey), Field("upgradePower", &T::upgradePower),
                        Field("addElements", &T::addElements), Field("removeElements", &T::removeElements),
                        Field("upgradeInfo", &T::upgradeInfo));
};

template <> struct eng::json::Codec<game::SimpleHostelConfig> {
    using T = game::SimpleHostelConfig;
    static constexpr auto Fields = std::make_tuple(
        Field("name", &T::name), Field("title", &T::title), Field("purchaseData", &T::purchaseData),
        Field("workerIds", &T::workerIds), Field("initialBuildingRef", &T::initialBuildingRef),
        Field("beds", &T::beds), Field("things", &T::things), Field("upgradeStates", &T::upgradeStates),
        Field("upgrades", &T::upgrades));
};
