#pragma once
// Designer data of a location's expedition (content/<location>/ExpeditionConfig.json): who goes,
// and what an expedition offers, either one constant offer or one offer per level of a building.
//
//   { "$asset": "ExpeditionLocationConfig",
//     "scene": { "randomWorkersCount": 2, "workersFromManufacture": ["outpost-worker-1"],
//                "denyManufactures": ["kitchen-worker-1"] },
//     "calculator": "RewardByBuildingLevelCalculator",      // or "ConstantExpeditionReward"
//     "buildingLevelId": "<building key>",                   // the level calculator's building
//     "config": { "rewardInfo": [ { "duration": 1800,
//                                   "_rewardInfos": [ { "element": "gr_wood", "count": "40",
//                                                       "payload": "" } ] } ] } }
#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/foundation/contracts/NotifiedElementQueueItem.h"

namespace game {

// What an expedition offers now: its duration in seconds and its rewards.
struct ExpeditionMomentalConfig {
    [[nodiscard]] const std::vector<RewardInfo>& RewardInfos() const { return _rewardInfos; }

    float duration = 0;
    std::vector<RewardInfo> _rewardInfos;
};

// One offer per level, in level order.
struct ExpeditionRewardByLevelConfig {
    // A fresh copy of the table.
    [[nodiscard]] std::vector<ExpeditionMomentalConfig> RewardInfo() const { return rewardInfo; }

    std::vector<ExpeditionMomentalConfig> rewardInfo;
};

// The scene's roster settings.
struct ExpeditionSceneConfig {
    [[nodiscard]] int RandomWorkersCount() const { return randomWorkersCount; }
    [[nodiscard]] const std::vector<std::string>& WorkersFromManufacture() const {
        return workersFromManufacture;
    }
    [[nodiscard]] const std::vector<std::string>& DenyManufactures() const { return denyManufactures; }

    // How many colonists are drawn at random.
    int randomWorkersCount = 0;
    // Manufacturer keys whose workers always go (when the manufacturer is visible).
    std::vector<std::string> workersFromManufacture;
    // Manufacturer keys whose workers never go.
    std::vector<std::string> denyManufactures;
};

enum class ExpeditionCalculatorKind { ConstantExpeditionReward, RewardByBuildingLevelCalculator };

// The whole expedition configuration of a location.
struct ExpeditionLocationConfig {
    static constexpr const char* AddressSuffix = "/ExpeditionConfig";

    ExpeditionSceneConfig scene;
    ExpeditionCalculatorKind calculator = ExpeditionCalculatorKind::ConstantExpeditionReward;
    std::string buildingLevelId;
    ExpeditionRewardByLevelConfig config;
};

} // namespace game

template <> struct eng::json::Codec<game::ExpeditionMomentalConfig> {
    using T = game::ExpeditionMomentalConfig;
    static constexpr auto Fields =
        std::make_tuple(Field("duration", &T::duration), Field("_rewardInfos", &T::_rewardInfos));
};

template <> struct eng::json::Codec<game::ExpeditionRewardByLevelConfig> {
    using T = game::ExpeditionRewardByLevelConfig;
    static constexpr auto Fields = std::make_tuple(Field("rewardInfo", &T::rewardInfo));
};

template <> struct eng::json::Codec<game::ExpeditionSceneConfig> {
    using T = game::ExpeditionSceneConfig;
    static constexpr auto Fields =
        std::make_tuple(Field("randomWorkersCount", &T::randomWorkersCount),
                        Field("workersFromManufacture", &T::workersFromManufacture),
                        Field("denyManufactures", &T::denyManufactures));
};

template <> struct eng::json::Codec<game::ExpeditionCalculatorKind> {
    static constexpr std::array Names = {
        EnumName<game::ExpeditionCalculatorKind>{game::ExpeditionCalculatorKind::ConstantExpeditionReward,
                                                 "ConstantExpeditionReward"},
        EnumName<game::ExpeditionCalculatorKind>{
            game::ExpeditionCalculatorKind::RewardByBuildingLevelCalculator,
            "RewardByBuildingLevelCalculator"}};
};

template <> struct eng::json::Codec<game::ExpeditionLocationConfig> {
    using T = game::ExpeditionLocationConfig;
    static constexpr auto Fields =
        std::make_tuple(Field("scene", &T::scene), Field("calculator", &T::calculator),
                        Field("buildingLevelId", &T::buildingLevelId), Field("config", &T::config));
};
