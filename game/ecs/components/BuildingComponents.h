#pragma once
// Components of a building entity: its keys, level and power state, its configuration records and
// its scene handlers. The building context also holds ActualBurnMode, Destroy, Id, Key,
// ManufactureScheduleHandler and Visible (SharedComponents.h).
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/json/Codec.h"
#include "game/ecs/components/ContractForwards.h"

namespace game {

// The building passed the upgrade check by level or by power.
struct AllowedUpgrade {
    static constexpr std::string_view Name = "AllowedUpgrade";
};

// Id of the building's merge board (several buildings may share one). Index "BoardKey".
struct BoardKeyComponent {
    static constexpr std::string_view Name = "BoardKeyComponent";
    std::string Key;
};

// Position of the building in the location configuration.
struct BuildingIndexComponent {
    static constexpr std::string_view Name = "BuildingIndexComponent";
    int Index = 0;
};

// Hostels: key of the building that this one follows in its board's chain of orders.
struct BuildingOrderReferenceComponent {
    static constexpr std::string_view Name = "BuildingOrderReferenceComponent";
    std::string Key;
};

// The scene handler of the building's power.
struct BuildingPowerHandlerComponent {
    static constexpr std::string_view Name = "BuildingPowerHandlerComponent";
    std::shared_ptr<IECSLocationBuildingPowerHandler> Value;
};

// The building's waiting line (the kitchen queue).
struct BuildingQueueComponent {
    static constexpr std::string_view Name = "BuildingQueueComponent";
    std::shared_ptr<ILocationQueueProvider> Value;
};

// The building's view in the scene.
struct BuildingViewComponent {
    static constexpr std::string_view Name = "BuildingViewComponent";
    std::shared_ptr<ILocationBuildView> Value;
};

// Where colonists take their food at the building.
struct EatTakePositionComponent {
    static constexpr std::string_view Name = "EatTakePositionComponent";
    eng::Vector3 Value;
};

// Power points gathered toward the next upgrade. Saved as "power_count".
struct FreePowerCountComponent {
    static constexpr std::string_view Name = "FreePowerCountComponent";
    static constexpr std::string_view SerializeKey = "power_count";
    static constexpr bool Serializable = true;
    int Value = 0;
};

// The building is at its maximum level.
struct FullUpgradedComponent {
    static constexpr std::string_view Name = "FullUpgradedComponent";
};

// The burn mode chosen by the player. Saved as "furnace_mode".
struct FurnaceBurnModeComponent {
    static constexpr std::string_view Name = "FurnaceBurnModeComponent";
    static constexpr std::string_view SerializeKey = "furnace_mode";
    static constexpr bool Serializable = true;
    FurnaceMode Value{};
};

// The building is the furnace.
struct FurnaceComponent {
    static constexpr std::string_view Name = "FurnaceComponent";
};

// The furnace's building configuration.
struct FurnaceStateConfigComponent {
    static constexpr std::string_view Name = "FurnaceStateConfigComponent";
    std::shared_ptr<const FurnaceStateConfig> Value;
};

// The building's orders are hidden once it is at its maximum level.
struct HideOrdersOnMaxLevel {
    static constexpr std::string_view Name = "HideOrdersOnMaxLevel";
};

// The building is a hostel (has beds).
struct HostelComponent {
    static constexpr std::string_view Name = "HostelComponent";
};

// The scene handler that shows the level.
struct LevelHandlerComponent {
    static constexpr std::string_view Name = "LevelHandlerComponent";
    std::shared_ptr<IUpgradeLevelHandler> Value;
};

// Count of level upgrades.
struct LevelUpgradesCountComponent {
    static constexpr std::string_view Name = "LevelUpgradesCountComponent";
    int Count = 0;
};

// The building's highest level.
struct MaxLevelComponent {
    static constexpr std::string_view Name = "MaxLevelComponent";
    int Index = 0;
};

// Price to build the building.
struct PurchaseDataComponent {
    static constexpr std::string_view Name = "PurchaseDataComponent";
    std::shared_ptr<const BuyData> Value;
};

// Enough power gathered for the next upgrade.
struct ReadyForUpgradeComponent {
    static constexpr std::string_view Name = "ReadyForUpgradeComponent";
};

// The hostel's building configuration.
struct SimpleHostelConfigComponent {
    static constexpr std::string_view Name = "SimpleHostelConfigComponent";
    std::shared_ptr<const SimpleHostelConfig> Value;
};

// The manufacture building's configuration.
struct SimpleManufactureConfigComponent {
    static constexpr std::string_view Name = "SimpleManufactureConfigComponent";
    std::shared_ptr<const SimpleManufactureConfig> Value;
};

// The building's display title.
struct TitleComponent {
    static constexpr std::string_view Name = "TitleComponent";
    std::string Value;
};

// Power needed for the next upgrade.
struct UpgradeByPowerComponent {
    static constexpr std::string_view Name = "UpgradeByPowerComponent";
    int Value = 0;
};

// Price of the next level.
struct UpgradeDataComponent {
    static constexpr std::string_view Name = "UpgradeDataComponent";
    std::shared_ptr<const BuyData> Value;
};

// The building's current level. Saved as "upgrade_level".
struct UpgradeLevelComponent {
    static constexpr std::string_view Name = "UpgradeLevelComponent";
    static constexpr std::string_view SerializeKey = "upgrade_level";
    static constexpr bool Serializable = true;
    int Index = 0;
};

// Count of upgrades toward the next level. Keyed "upgrades_to_next_level".
struct UpgradesToNextLevelCountComponent {
    static constexpr std::string_view Name = "UpgradesToNextLevelCountComponent";
    static constexpr std::string_view SerializeKey = "upgrades_to_next_level";
    static constexpr bool Serializable = true;
    int Count = 0;
};

} // namespace game

template <> struct eng::json::Codec<game::FreePowerCountComponent> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("value", &game::FreePowerCountComponent::Value));
};
template <> struct eng::json::Codec<game::FurnaceBurnModeComponent> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("value", &game::FurnaceBurnModeComponent::Value));
};
template <> struct eng::json::Codec<game::UpgradeLevelComponent> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("value", &game::UpgradeLevelComponent::Index));
};
template <> struct eng::json::Codec<game::UpgradesToNextLevelCountComponent> {
    static constexpr auto Fields =
        std::make_tuple(eng::json::Field("value", &game::UpgradesToNextLevelCountComponent::Count));
};
