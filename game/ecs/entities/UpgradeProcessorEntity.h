#pragma once
// The UpgradeProcessor context's component list and entity class: a building level change in progress.
// Indices run from 0 in the case-insensitive alphabetical order of the component class names.
#include <string_view>
#include <vector>

#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/ComponentList.h"
#include "engine/ecs/TypedEntity.h"
#include "game/ecs/components/RequestComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/entities/ComponentsLookupTypes.h"
#include "game/ecs/entities/SharedEntityAccessors.h"

namespace game {

// The index of every component of the UpgradeProcessor context, and its lists of names and classes.
struct UpgradeProcessorComponentsLookup {
    using Components = eng::ecs::ComponentList<::game::DestroyComponent, ::game::DowngradeActionComponent,
                                               ::game::Immediately, ::game::TargetBuildingKey,
                                               ::game::UpgradeActionComponent, ::game::UpgradeFactor,
                                               ::game::UpgradeSpendingComponent>;

    static constexpr int Destroy = Components::IndexOf<::game::DestroyComponent>;
    static constexpr int DowngradeAction = Components::IndexOf<::game::DowngradeActionComponent>;
    static constexpr int Immediately = Components::IndexOf<::game::Immediately>;
    static constexpr int TargetBuildingKey = Components::IndexOf<::game::TargetBuildingKey>;
    static constexpr int UpgradeAction = Components::IndexOf<::game::UpgradeActionComponent>;
    static constexpr int UpgradeFactor = Components::IndexOf<::game::UpgradeFactor>;
    static constexpr int UpgradeSpending = Components::IndexOf<::game::UpgradeSpendingComponent>;
    static constexpr int TotalComponents = Components::Size;

    // Short names and component classes, position = index.
    [[nodiscard]] static const std::vector<std::string_view>& componentNames() {
        return Components::ShortNames();
    }
    [[nodiscard]] static const std::vector<eng::ecs::TypeId>& componentTypes() {
        return ComponentTypesOf<Components>();
    }
};

class UpgradeProcessorEntity final
    : public eng::ecs::TypedEntity<UpgradeProcessorEntity, UpgradeProcessorComponentsLookup::Components>,
      public DestroyableEntityAccessors<UpgradeProcessorEntity> {};

} // namespace game
