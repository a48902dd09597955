#pragma once
// The ResourcesBuffer context's component list and entity class: a store of one resource.
// Indices run from 0 in the case-insensitive alphabetical order of the component class names.
#include <string_view>
#include <vector>

#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/ComponentList.h"
#include "engine/ecs/TypedEntity.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/entities/ComponentsLookupTypes.h"
#include "game/ecs/entities/SharedEntityAccessors.h"

namespace game {

// The index of every component of the ResourcesBuffer context, and its lists of names and classes.
struct ResourcesBufferComponentsLookup {
    using Components =
        eng::ecs::ComponentList<::game::DestroyComponent, ::game::MaxResourcesCountComponent,
                                ::game::ResourceKeyComponent, ::game::ResourceProductionPerSecondComponent,
                                ::game::ResourcesBufferKey, ::game::ResourcesCountComponent,
                                ::game::TooMaxResourcesCountComponent>;

    static constexpr int Destroy = Components::IndexOf<::game::DestroyComponent>;
    static constexpr int MaxResourcesCount = Components::IndexOf<::game::MaxResourcesCountComponent>;
    static constexpr int ResourceKey = Components::IndexOf<::game::ResourceKeyComponent>;
    static constexpr int ResourceProductionPerSecond =
        Components::IndexOf<::game::ResourceProductionPerSecondComponent>;
    static constexpr int ResourcesBufferKey = Components::IndexOf<::game::ResourcesBufferKey>;
    static constexpr int ResourcesCount = Components::IndexOf<::game::ResourcesCountComponent>;
    static constexpr int TooMaxResourcesCount = Components::IndexOf<::game::TooMaxResourcesCountComponent>;
    static constexpr int TotalComponents = Components::Size;

    // Short names and component classes, position = index.
    [[nodiscard]] static const std::vector<std::string_view>& componentNames() {
        return Components::ShortNames();
    }
    [[nodiscard]] static const std::vector<eng::ecs::TypeId>& componentTypes() {
        return ComponentTypesOf<Components>();
    }
};

class ResourcesBufferEntity final
    : public eng::ecs::TypedEntity<ResourcesBufferEntity, ResourcesBufferComponentsLookup::Components>,
      public DestroyableEntityAccessors<ResourcesBufferEntity> {};

} // namespace game
