#pragma once
// What the level-based building configurations (furnace, hostel, manufacture) share: the price of
// building, the manufacturers the building runs, and the capability interfaces that callers test
// a configuration for. A configuration's level is the position in its list of upgrade states,
// level 0 first. Lookups never throw: a bad level or state is an error line and a null answer (or
// 2147483647 for a power).
#include <climits>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"

namespace game {

// A price: resourceCount of resourceKey.
struct BuyData {
    std::string resourceKey;
    int resourceCount = 0;
};

class ITitleConfig {
public:
    virtual ~ITitleConfig() = default;
    [[nodiscard]] virtual const std::string& Title() const = 0;
};

class ILevelPowerConfig {
public:
    virtual ~ILevelPowerConfig() = default;
    // The power that the level asks for; LevelPowerNone when the level has no configuration.
    [[nodiscard]] virtual int GetLevelPower(int level) const = 0;
};

class ILevelBuildingConfig {
public:
    virtual ~ILevelBuildingConfig() = default;
    // The smallest and largest level of the configuration's level table.
    virtual void GetLevel(int& minLevel, int& maxLevel) const = 0;
};

class IThingsConfig {
public:
    virtual ~IThingsConfig() = default;
    [[nodiscard]] virtual const std::vector<std::string>& Things() const = 0;
};

// The power of a level that has no configuration: the largest int, which no building reaches.
inline constexpr int LevelPowerNone = INT_MAX;

// The error lines of the configuration lookups.
struct BuildingConfigErrors {
    static constexpr const char* ConfigError = "Config error {0} for level {1}";
    static constexpr const char* NoState = "No state {0} for level {1} on {2}";
    static constexpr const char* EmptyConfig = "Empty config for level {0} & mode {1} on {2}";
};

class BaseBuildingConfig {
public:
    virtual ~BaseBuildingConfig() = default;

    [[nodiscard]] const BuyData& PurchaseData() const { return purchaseData; }
    [[nodiscard]] const std::vector<std::string>& WorkerIds() const { return workerIds; }
    // The keys that the building makes available at a level (manufacture places, beds, things).
    [[nodiscard]] virtual std::set<std::string> AvailableItems(int level) const = 0;

    // The asset's name, as its file is named; the error lines name the asset with it.
    std::string name;
    BuyData purchaseData;
    std::vector<std::string> workerIds;
};

} // namespace game

template <> struct eng::json::Codec<game::BuyData> {
    static constexpr auto Fields = std::make_tuple(Field("resourceKey", &game::BuyData::resourceKey),
                                                   Field("resourceCount", &game::BuyData::resourceCount));
};
