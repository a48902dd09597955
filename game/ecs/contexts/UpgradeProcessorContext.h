#pragma once
// The UpgradeProcessor context (a building level change in progress) and its matchers.
#include <string>
#include <string_view>

#include "engine/ecs/Matcher.h"
#include "engine/ecs/TypedContext.h"
#include "game/ecs/contexts/ContextMatcher.h"
#include "game/ecs/entities/UpgradeProcessorEntity.h"

namespace game {

class UpgradeProcessorContext final : public eng::ecs::TypedContext<UpgradeProcessorEntity> {
public:
    static constexpr std::string_view ContextName = "UpgradeProcessor";
    UpgradeProcessorContext() : TypedContext(std::string(ContextName)) {}
};

// One cached matcher per component (the entities that have it), and AllOf / AnyOf.
struct UpgradeProcessorMatcher : ContextMatcher<UpgradeProcessorEntity> {
    [[nodiscard]] static const eng::ecs::Matcher& Destroy() { return Of<::game::DestroyComponent>(); }
    [[nodiscard]] static const eng::ecs::Matcher& DowngradeAction() {
        return Of<::game::DowngradeActionComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& Immediately() { return Of<::game::Immediately>(); }
    [[nodiscard]] static const eng::ecs::Matcher& TargetBuildingKey() {
        return Of<::game::TargetBuildingKey>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& UpgradeAction() {
        return Of<::game::UpgradeActionComponent>();
    }
    [[nodiscard]] static const eng::ecs::Matcher& UpgradeFactor() { return Of<::game::UpgradeFactor>(); }
    [[nodiscard]] static const eng::ecs::Matcher& UpgradeSpending() {
        return Of<::game::UpgradeSpendingComponent>();
    }
};

} // namespace game
