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
struct AllowedUpgrade {};

// Id of the building's merge board (several buildings may share one). Index "BoardKey".
struct BoardKeyComponent {
    std::string Key;
};

// Position of the building in the location configuration.
struct BuildingIndexComponent {
    int Index = 0;
};

// Hostels: key of the building that this one follows in its board's chain of orders.
struct BuildingOrderReferenceComponent {
    std::string Key;
};

// The scene handler of the building's power.
struct BuildingPowerHandlerComponent {
    std::shared_ptr<IECSLocationBuildingPowerHandler> Value;
};

// The building's waiting line (the kitchen queue).
struct BuildingQueueComponent {
    std::shared_ptr<ILocationQueueProvider> Value;
};

// The building's view in the scene.
struct BuildingViewComponent {
    std::shared_ptr<ILocationBuildView> Value;
};

// Where colonists take their food at the building.
struct EatTakePositionComponent {
    eng::Vector3 Value;
};

// Power points gathered toward the next upgrade. Saved as "power_count".
struct FreePowerCountComponent {
    static constexpr std::string_view SerializeKey = "power_count";
    static constexpr bool Serializable = true;
    int Value = 0;
};

// The building is at its maximum level.
struct FullUpgradedComponent {};

// The burn mode chosen by the player. Saved as "furnace_mode".
struct FurnaceBurnModeComponent {
    static constexpr std::string_view SerializeKey = "furnace_mode";
    static constexpr bool Serializable = true;
    FurnaceMode Value{};
};

// The building is the furnace.
struct FurnaceComponent {};

// The furnace's building configuration.
struct FurnaceStateConfigComponent {
    std::shared_ptr<const FurnaceStateConfig> Value;
};

// The building's orders are hidden once it is at its maximum level.
struct HideOrdersOnMaxLevel {};

// The building is a hostel (has beds).
struct HostelComponent {};

// The scene handler that shows the level.
struct LevelHandlerComponent {
    std::shared_ptr<IUpgradeLevelHandler> Value;
};

// Count of level upgrades.
struct LevelUpgradesCountComponent {
    int Count = 0;
};

// The building's highest level.
struct MaxLevelComponent {
    int Index = 0;
};

// Price to build the building.
struct PurchaseDataComponent {
    std::shared_ptr<const BuyData> Value;
};

// Enough power gathered for the next upgrade.
struct ReadyForUpgradeComponent {};

// The hostel's building configuration.
struct SimpleHostelConfigComponent {
    std::shared_ptr<const SimpleHostelConfig> Value;
};

// The manufacture building's configuration.
struct SimpleManufactureConfigComponent {
    std::shared_ptr<const SimpleManufactureConfig> Value;
};

// The building's display title.
struct TitleComponent {
    std::string Value;
};

// Power needed for the next upgrade.
struct UpgradeByPowerComponent {
    int Value = 0;
};

// Price of the next level.
struct UpgradeDataComponent {
    std::shared_ptr<const BuyData> Value;
};

// The building's current level. Saved as "upgrade_level".
struct UpgradeLevelComponent {
    static constexpr std::string_view SerializeKey = "upgrade_level";
    static constexpr bool Serializable = true;
    int Index = 0;
};

// Count of upgrades toward the next level. Keyed "upgrades_to_next_level".
struct UpgradesToNextLevelCountComponent {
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
