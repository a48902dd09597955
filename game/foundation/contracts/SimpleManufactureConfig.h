#pragma once
// A manufacture building (sawmill, kitchen production, outpost): its things, and per level the
// power it asks for, the recipe it works, the upgrade price and the elements it shows and hides.
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/foundation/contracts/ActualResourceProcessConfig.h"
#include "game/foundation/contracts/BaseBuildingConfig.h"
#include "game/foundation/contracts/UpgradesTable.h"

namespace game {

class SimpleManufactureConfig final : public BaseBuildingConfig,
                                      public ITitleConfig,
                                      public ILevelPowerConfig,
                                      public ILevelBuildingConfig,
                                      public IThingsConfig {
public:
    struct LevelUpgradeInfo {
        std::string stateKey;
        int upgradePower = 0;
        game::ActualResourceProcessConfig state;
        std::vector<std::string> addElements;
        std::vector<std::string> removeElements;
        BuyData upgradeInfo;
    };

    [[nodiscard]] const std::string& Title() const override { return title; }
    [[nodiscard]] const std::vector<std::string>& Things() const override { return things; }

    // 0 and the number of upgrade states minus 1.
    void GetLevel(int& minLevel, int& maxLevel) const override;
    [[nodiscard]] const LevelUpgradeInfo* GetLevelConfig(int level) const;
    [[nodiscard]] int GetLevelPower(int level) const override;
    // The recipe of the level, null when the level has no configuration.
    [[nodiscard]] const game::ActualResourceProcessConfig* ActualResourceProcessConfig(int level) const;
    [[nodiscard]] std::set<std::string> AvailableItems(int level) const override;

    [[nodiscard]] const LevelUpgradeInfo* FindUpgrade(const std::string& stateKey) const {
        return _upgrades.Find(upgrades, stateKey);
    }
    // Drops the state cache (after the lists were edited).
    void ClearCache() const { _upgrades.Clear(); }

    std::string title;
    std::vector<std::string> things;
    std::vector<UpgradeKeyInfo> upgradeStates;
    std::vector<LevelUpgradeInfo> upgrades;

private:
    UpgradesCache<LevelUpgradeInfo> _upgrades;
};

} // namespace game

template <> struct eng::json::Codec<game::SimpleManufactureConfig::LevelUpgradeInfo> {
    using T = game::SimpleManufactureConfig::LevelUpgradeInfo;
    static constexpr auto Fields =
        std::make_tuple(Field("stateKey", &T::stateKey), Field("upgradePower", &T::upgradePower),
                        Field("state", &T::state), Field("addElements", &T::addElements),
                        Field("removeElements", &T::removeElements), Field("upgradeInfo", &T::upgradeInfo));
};

template <> struct eng::json::Codec<game::SimpleManufactureConfig> {
    using T = game::SimpleManufactureConfig;
    static constexpr auto Fields = std::make_tuple(
        Field("name", &T::name), Field("title", &T::title), Field("purchaseData", &T::purchaseData),
        Field("workerIds", &T::workerIds), Field("things", &T::things),
        Field("upgradeStates", &T::upgradeStates), Field("upgrades", &T::upgrades));
};
