/*
 * Describes every kind of building with one component list, from furnaces and hostels to
 * manufactures, so what a given building is depends on which of these components it carries and
 * not on a subclass. The lookup turns the list into compile-time indices and into run-time tables
 * of names and types in the same order. BuildingEntity is built on that list too, which keeps its
 * numbering equal to the lookup's. A new component has to be placed in the list by its class name,
 * and the indices after it then move up by one.
 */
#pragma once
// The Building context's component list and entity class: one building of the location.
// Indices run from 0 in the case-insensitive alphabetical order of the component class names.
#include <string_view>
#include <vector>

#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/ComponentList.h"
#include "engine/ecs/TypedEntity.h"
#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/entities/ComponentsLookupTypes.h"
#include "game/ecs/entities/SharedEntityAccessors.h"

namespace game {

// The index of every component of the Building context, and its lists of names and classes.
struct BuildingComponentsLookup {
    using Components = eng::ecs::ComponentList<
        ::game::ActualBurnModeComponent, ::game::AllowedUpgrade, ::game::BoardKeyComponent,
        ::game::BuildingIndexComponent, ::game::BuildingOrderReferenceComponent,
        ::game::BuildingPowerHandlerComponent, ::game::BuildingQueueComponent, ::game::BuildingViewComponent,
        ::game::DestroyComponent, ::game::EatTakePositionComponent, ::game::FreePowerCountComponent,
        ::game::FullUpgradedComponent, ::game::FurnaceBurnModeComponent, ::game::FurnaceComponent,
        ::game::FurnaceStateConfigComponent, ::game::HideOrdersOnMaxLevel, ::game::HostelComponent,
        ::game::IdComponent, ::game::KeyComponent, ::game::LevelHandlerComponent,
        ::game::LevelUpgradesCountComponent, ::game::ManufactureScheduleHandlerComponent,
        ::game::MaxLevelComponent, ::game::PurchaseDataComponent, ::game::ReadyForUpgradeComponent,
        ::game::SimpleHostelConfigComponent, ::game::SimpleManufactureConfigComponent, ::game::TitleComponent,
        ::game::UpgradeByPowerComponent, ::game::UpgradeDataComponent, ::game::UpgradeLevelComponent,
        ::game::UpgradesToNextLevelCountComponent, ::game::Visible>;

    static constexpr int ActualBurnMode = Components::IndexOf<::game::ActualBurnModeComponent>;
    // This class has no Component suffix and so shares its name with the constant; the ::game::
    // prefix is what makes the initializer refer to the class. The same holds for
    // HideOrdersOnMaxLevel and Visible below.
    static constexpr int AllowedUpgrade = Components::IndexOf<::game::AllowedUpgrade>;
    static constexpr int BoardKey = Components::IndexOf<::game::BoardKeyComponent>;
    static constexpr int BuildingIndex = Components::IndexOf<::game::BuildingIndexComponent>;
    static constexpr int BuildingOrderReference =
        Components::IndexOf<::game::BuildingOrderReferenceComponent>;
    static constexpr int BuildingPowerHandler = Components::IndexOf<::game::BuildingPowerHandlerComponent>;
    static constexpr int BuildingQueue = Components::IndexOf<::game::BuildingQueueComponent>;
    static constexpr int BuildingView = Components::IndexOf<::game::BuildingViewComponent>;
    // Destroy is 8 here but 4 in the Agent, Bear, Colonists and Location contexts. Equal numbers
    // elsewhere are a coincidence of the alphabet, so don't carry an index from one context to
    // another.
    static constexpr int Destroy = Components::IndexOf<::game::DestroyComponent>;
    static constexpr int EatTakePosition = Components::IndexOf<::game::EatTakePositionComponent>;
    static constexpr int FreePowerCount = Components::IndexOf<::game::FreePowerCountComponent>;
    static constexpr int FullUpgraded = Components::IndexOf<::game::FullUpgradedComponent>;
    // Sorted by class name, not by the short name: FurnaceBurnModeComponent precedes
    // FurnaceComponent because B comes before C. So FurnaceBurnMode is 12 and Furnace is 13,
    // although the short name Furnace alone would sort first.
    static constexpr int FurnaceBurnMode = Components::IndexOf<::game::FurnaceBurnModeComponent>;
    static constexpr int Furnace = Components::IndexOf<::game::FurnaceComponent>;
    static constexpr int FurnaceStateConfig = Components::IndexOf<::game::FurnaceStateConfigComponent>;
    static constexpr int HideOrdersOnMaxLevel = Components::IndexOf<::game::HideOrdersOnMaxLevel>;
    static constexpr int Hostel = Components::IndexOf<::game::HostelComponent>;
    static constexpr int Id = Components::IndexOf<::game::IdComponent>;
    static constexpr int Key = Components::IndexOf<::game::KeyComponent>;
    static constexpr int LevelHandler = Components::IndexOf<::game::LevelHandlerComponent>;
    // Three similar counters and levels have separate indices: LevelUpgradesCount is 20,
    // UpgradeLevel is 30 and UpgradesToNextLevelCount is 31. Check which one is meant before using
    // it.
    static constexpr int LevelUpgradesCount = Components::IndexOf<::game::LevelUpgradesCountComponent>;
    static constexpr int ManufactureScheduleHandler =
        Components::IndexOf<::game::ManufactureScheduleHandlerComponent>;
    static constexpr int MaxLevel = Components::IndexOf<::game::MaxLevelComponent>;
    static constexpr int PurchaseData = Components::IndexOf<::game::PurchaseDataComponent>;
    static constexpr int ReadyForUpgrade = Components::IndexOf<::game::ReadyForUpgradeComponent>;
    static constexpr int SimpleHostelConfig = Components::IndexOf<::game::SimpleHostelConfigComponent>;
    static constexpr int SimpleManufactureConfig =
        Components::IndexOf<::game::SimpleManufactureConfigComponent>;
    static constexpr int Title = Components::IndexOf<::game::TitleComponent>;
    static constexpr int UpgradeByPower = Components::IndexOf<::game::UpgradeByPowerComponent>;
    static constexpr int UpgradeData = Components::IndexOf<::game::UpgradeDataComponent>;
    static constexpr int UpgradeLevel = Components::IndexOf<::game::UpgradeLevelComponent>;
    // Follows UpgradeLevel because the names first differ at L against S, after the common start
    // Upgrade.
    static constexpr int UpgradesToNextLevelCount =
        Components::IndexOf<::game::UpgradesToNextLevelCountComponent>;
    static constexpr int Visible = Components::IndexOf<::game::Visible>;
    // Thirty-three classes, so valid indices run from 0 to 32 and Visible has the last one. A
    // table sized by this constant has one slot for each component.
    static constexpr int TotalComponents = Components::Size;

    // Short names and component classes, position = index.
    [[nodiscard]] static const std::vector<std::string_view>& componentNames() {
        return Components::ShortNames();
    }
    [[nodiscard]] static const std::vector<eng::ecs::TypeId>& componentTypes() {
        // The type at position i belongs to the component whose index is i; for example, position
        // 13 holds the identity of FurnaceComponent.
        return ComponentTypesOf<Components>();
    }
};

// Only six of the thirty-three components have an accessor base, and each of those six is also in
// the list of another context. The components that only buildings have get no named accessor here.
class BuildingEntity final
    : public eng::ecs::TypedEntity<BuildingEntity, BuildingComponentsLookup::Components>,
      public DestroyableEntityAccessors<BuildingEntity>,
      public ActualBurnModeEntityAccessors<BuildingEntity>,
      public IdEntityAccessors<BuildingEntity>,
      public KeyEntityAccessors<BuildingEntity>,
      public ManufactureScheduleHandlerEntityAccessors<BuildingEntity>,
      public VisibleEntityAccessors<BuildingEntity> {};

} // namespace game
