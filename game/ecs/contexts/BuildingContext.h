#pragma once
// The Building context (one building of the location) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/BuildingEntity.h"

namespace game {

class BuildingContext final : public eng::ecs::TypedContext<BuildingEntity> {
public:
    static constexpr std::string_view ContextName = "Building";
    BuildingContext() : TypedContext(std::string(ContextName)) {}
};

// One cached matcher per component (the entities that have it), and AllOf / AnyOf.
struct BuildingMatcher : ContextMatcher<BuildingEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& ActualBurnMode() {
        return Of<::game::ActualBurnModeComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& AllowedUpgrade() { return Of<::game::AllowedUpgrade>(); }
    [[nodiscard]] static const eng::ecs::Matcher& BoardKey() { return Of<::game::BoardKeyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& BuildingIndex() {
        return Of<::game::BuildingIndexComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& BuildingOrderReference() {
        return Of<::game::BuildingOrderReferenceComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& BuildingPowerHandler() {
        return Of<::game::BuildingPowerHandlerComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& BuildingQueue() {
        return Of<::game::BuildingQueueComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& BuildingView() {
        return Of<::game::BuildingViewComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Destroy() { return Of<::game::DestroyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& EatTakePosition() {
        return Of<::game::EatTakePositionComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& FreePowerCount() {
        return Of<::game::FreePowerCountComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& FullUpgraded() {
        return Of<::game::FullUpgradedComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& FurnaceBurnMode() {
        return Of<::game::FurnaceBurnModeComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Furnace() { return Of<::game::FurnaceComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& FurnaceStateConfig() {
        return Of<::game::FurnaceStateConfigComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& HideOrdersOnMaxLevel() {
        return Of<::game::HideOrdersOnMaxLevel>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Hostel() { return Of<::game::HostelComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Id() { return Of<::game::IdComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& Key() { return Of<::game::KeyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& LevelHandler() {
        return Of<::game::LevelHandlerComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& LevelUpgradesCount() {
        return Of<::game::LevelUpgradesCountComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ManufactureScheduleHandler() {
        return Of<::game::ManufactureScheduleHandlerComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& MaxLevel() { return Of<::game::MaxLevelComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& PurchaseData() {
        return Of<::game::PurchaseDataComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& ReadyForUpgrade() {
        return Of<::game::ReadyForUpgradeComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& SimpleHostelConfig() {
        return Of<::game::SimpleHostelConfigComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& SimpleManufactureConfig() {
        return Of<::game::SimpleManufactureConfigComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Title() { return Of<::game::TitleComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& UpgradeByPower() {
        return Of<::game::UpgradeByPowerComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& UpgradeData() { return Of<::game::UpgradeDataComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& UpgradeLevel() {
        return Of<::game::UpgradeLevelComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& UpgradesToNextLevelCount() {
        return Of<::game::UpgradesToNextLevelCountComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Visible() { return Of<::game::Visible>(); }
};

} // namespace game
