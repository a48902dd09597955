#pragma once
// The furnace building's levels. Each level's state holds the power it asks for, the upgrade price,
// a recipe per burn mode and the outdoor temperature table it gives. Its upgrade states carry their
// level explicitly (listed in order from 0); the by-level lookups below find a level by that value.
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/foundation/contracts/ActualResourceProcessConfig.h"
#include "game/foundation/contracts/AssetRef.h"
#include "game/foundation/contracts/BaseBuildingConfig.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/foundation/contracts/TemperatureConfig.h"
#include "game/foundation/contracts/UpgradesTable.h"

namespace game {

class FurnaceStateConfig final : public BaseBuildingConfig,
                                 public ITitleConfig,
                                 public ILevelPowerConfig,
                                 public ILevelBuildingConfig {
public:
    struct UpgradeKeyInfo {
        int upgradeLevel = 0;
        std::string upgradeStateInfo;
    };

    struct LevelUpgradeInfo {
        std::string stateKey;
        int upgradePower = 0;
        BuyData upgradeInfo;
        // The recipes of the burn modes None, Mode1 and Mode2; a mode may have none.
        std::optional<game::ActualResourceProcessConfig> disabledState;
        std::optional<game::ActualResourceProcessConfig> mode1Config;
        std::optional<game::ActualResourceProcessConfig> mode2Config;
        AssetRef<TemperatureConfigSO> temperatures;
    };

    [[nodiscard]] const std::string& Title() const override { return title; }
    // The smallest and largest upgradeLevel (0 and -1 for an empty table: no level is valid).
    void GetLevel(int& minLevel, int& maxLevel) const override;
    // The state of the level by position.
    [[nodiscard]] const LevelUpgradeInfo* GetLevelConfig(int level) const;
    [[nodiscard]] int GetLevelPower(int level) const override;

    // By level value: the temperature table, the recipe of a mode ("Empty config" when the mode
    // has none), the whole state record (whatever the mode).
    [[nodiscard]] const TemperatureConfigSO* ActualTemperatureConfig(int level) const;
    [[nodiscard]] const game::ActualResourceProcessConfig*
    ActualResourceProcessConfig(int level, FurnaceMode mode) const;
    [[nodiscard]] const LevelUpgradeInfo* GetState(int level, FurnaceMode mode) const;

    // The furnace's manufacturers, at every level.
    [[nodiscard]] std::set<std::string> AvailableItems(int level) const override;

    // The state record with the key (first use builds the cache).
    [[nodiscard]] const LevelUpgradeInfo* FindUpgrade(const std::string& stateKey) const {
        return _upgrades.Find(upgrades, stateKey);
    }

    std::string title;
    std::vector<UpgradeKeyInfo> upgradeStates;
    std::vector<LevelUpgradeInfo> upgrades;

private:
    // The state of the first entry whose upgradeLevel is level, with the error lines of a miss.
    [[nodiscard]] const LevelUpgradeInfo* StateByLevelValue(int level) const;

    UpgradesCache<LevelUpgradeInfo> _upgrades;
};

} // namespace game

template <> struct eng::json::Codec<game::FurnaceStateConfig::UpgradeKeyInfo> {
    using T = game::FurnaceStateConfig::UpgradeKeyInfo;
    static constexpr auto Fields = std::make_tuple(Field("upgradeLevel", &T::upgradeLevel),
                                                   Field("upgradeStateInfo", &T::upgradeStateInfo));
};

template <> struct eng::json::Codec<game::FurnaceStateConfig::LevelUpgradeInfo> {
    using T = game::FurnaceStateConfig::LevelUpgradeInfo;
    static constexpr auto Fields =
        std::make_tuple(Field("stateKey", &T::stateKey), Field("upgradePower", &T::upgradePower),
                        Field("upgradeInfo", &T::upgradeInfo), Field("disabledState", &T::disabledState),
                        Field("mode1Config", &T::mode1Config), Field("mode2Config", &T::mode2Config),
                        Field("temperatures", &T::temperatures));
};

template <> struct eng::json::Codec<game::FurnaceStateConfig> {
    using T = game::FurnaceStateConfig;
    static constexpr auto Fields =
        std::make_tuple(Field("name", &T::name), Field("title", &T::title),
                        Field("purchaseData", &T::purchaseData), Field("workerIds", &T::workerIds),
                        Field("upgradeStates", &T::upgradeStates), Field("upgrades", &T::upgrades));
};
