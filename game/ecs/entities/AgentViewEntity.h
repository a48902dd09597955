#pragma once
// The AgentView context's component list and entity class: an entity with only an id and the destroy flag.
// Indices run from 0 in the case-insensitive alphabetical order of the component class names.
#include <string_view>
#include <vector>

#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/ComponentList.h"
#include "engine/ecs/TypedEntity.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/entities/ComponentsLookupTypes.h"
#include "game/ecs/entities/SharedEntityAccessors.h"

namespace game {

// The index of every component of the AgentView context, and its lists of names and classes.
struct AgentViewComponentsLookup {
    using Components = eng::ecs::ComponentList<::game::DestroyComponent, ::game::IdComponent>;

    static constexpr int Destroy = Components::IndexOf<::game::DestroyComponent>;
    static constexpr int Id = Components::IndexOf<::game::IdComponent>;
    static constexpr int TotalComponents = Components::Size;

    // Short names and component classes, position = index.
    [[nodiscard]] static const std::vector<std::string_view>& componentNames() {
        return Components::ShortNames();
    }
    [[nodiscard]] static const std::vector<eng::ecs::TypeId>& componentTypes() {
        return ComponentTypesOf<Components>();
    }
};

class AgentViewEntity final
    : public eng::ecs::TypedEntity<AgentViewEntity, AgentViewComponentsLookup::Components>,
      public DestroyableEntityAccessors<AgentViewEntity>,
      public IdEntityAccessors<AgentViewEntity> {};

} // namespace game
