#pragma once
// The TaskRequest context's component list and entity class: a one-shot request to the simulation.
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

// The index of every component of the TaskRequest context, and its lists of names and classes.
struct TaskRequestComponentsLookup {
    using Components =
        eng::ecs::ComponentList<::game::AddNewColonistComponent, ::game::AssignColonistByBed,
                                ::game::AssignColonistByManufacture, ::game::ColonistHaveEaten,
                                ::game::DestroyComponent, ::game::RequestBuildingUpgradeComponent>;

    static constexpr int AddNewColonist = Components::IndexOf<::game::AddNewColonistComponent>;
    static constexpr int AssignColonistByBed = Components::IndexOf<::game::AssignColonistByBed>;
    static constexpr int AssignColonistByManufacture =
        Components::IndexOf<::game::AssignColonistByManufacture>;
    static constexpr int ColonistHaveEaten = Components::IndexOf<::game::ColonistHaveEaten>;
    static constexpr int Destroy = Components::IndexOf<::game::DestroyComponent>;
    static constexpr int RequestBuildingUpgrade =
        Components::IndexOf<::game::RequestBuildingUpgradeComponent>;
    static constexpr int TotalComponents = Components::Size;

    // Short names and component classes, position = index.
    [[nodiscard]] static const std::vector<std::string_view>& componentNames() {
        return Components::ShortNames();
    }
    [[nodiscard]] static const std::vector<eng::ecs::TypeId>& componentTypes() {
        return ComponentTypesOf<Components>();
    }
};

class TaskRequestEntity final
    : public eng::ecs::TypedEntity<TaskRequestEntity, TaskRequestComponentsLookup::Components>,
      public DestroyableEntityAccessors<TaskRequestEntity> {};

} // namespace game
