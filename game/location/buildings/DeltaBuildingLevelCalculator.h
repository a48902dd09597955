#pragma once
// What a building's level change brings, for the build and upgrade popups: new workplaces, new
// beds, new things, the change of production and of the furnace's temperature.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace game {

class IEcsContext;
struct ActualResourceProcessConfig;

// One resource of a process: its key, the amount per process and the seconds per process.
struct ResourceUpgradeInfo {
    std::string ResourceKey;
    float Income = 0;
    float Duration = 0;
    bool HasValue = false;

    ResourceUpgradeInfo() = default;
    // The difference next - current: only what changed is set (a changed key is the next key),
    // and HasValue tells whether anything did.
    ResourceUpgradeInfo(const ResourceUpgradeInfo& current, const ResourceUpgradeInfo& next);
    ResourceUpgradeInfo(const ResourceUpgradeInfo&) = default;
    ResourceUpgradeInfo& operator=(const ResourceUpgradeInfo&) = default;

    // The first needed (or out) resource of a process; empty when it has none.
    [[nodiscard]] static ResourceUpgradeInfo FirstNeeded(const ActualResourceProcessConfig& process);
    [[nodiscard]] static ResourceUpgradeInfo FirstOut(const ActualResourceProcessConfig& process);
};

struct ManufactureUpgradeInfo {
    ResourceUpgradeInfo CurrentLevel;
    ResourceUpgradeInfo NextLevel;
    ResourceUpgradeInfo Delta;
};

struct TemperatureUpgradeInfo {
    float CurrentLevel = 0;
    float NextLevel = 0;
    float Delta = 0;
};

struct DeltaLevelInfo {
    int DeltaManufacturePlaces = 0;
    int DeltaColonists = 0;
    std::vector<std::string> DeltaThings;
    std::vector<::game::ManufactureUpgradeInfo> ManufactureUpgradeInfo;
    std::vector<TemperatureUpgradeInfo> TemperatureUpgradeInfos;
};

class IDeltaBuildingLevelCalculator {
public:
    virtual ~IDeltaBuildingLevelCalculator() = default;
    [[nodiscard]] virtual DeltaLevelInfo CalculateDelta(const std::string& key, int fromLevel,
                                                        int toLevel) const = 0;
};

class DeltaBuildingLevelCalculator final : public IDeltaBuildingLevelCalculator {
public:
    using Inject = eng::di::Deps<IEcsContext, const LocationConfig>;
    DeltaBuildingLevelCalculator(std::shared_ptr<IEcsContext> ecsContext,
                                 std::shared_ptr<const LocationConfig> config);

    [[nodiscard]] DeltaLevelInfo CalculateDelta(const std::string& key, int fromLevel,
                                                int toLevel) const override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<const LocationConfig> _config;
};

// |b - a| below the larger of a millionth of the larger magnitude and 8 x the smallest float.
[[nodiscard]] bool Approximately(float a, float b);

} // namespace game
