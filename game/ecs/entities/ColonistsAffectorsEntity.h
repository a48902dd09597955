#pragma once
// The ColonistsAffectors context's component list and entity class: the speed multipliers that a colonist's
// statuses impose. Indices run from 0 in the case-insensitive alphabetical order of the component class
// names.
#include <string_view>
#include <vector>

#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/ComponentList.h"
#include "engine/ecs/TypedEntity.h"
#include "game/ecs/components/BeingComponents.h"
#include "game/ecs/components/ColonistComponents.h"
#include "game/ecs/entities/ComponentsLookupTypes.h"
#include "game/ecs/entities/SharedEntityAccessors.h"

namespace game {

// The index of every component of the ColonistsAffectors context, and its lists of names and classes.
struct ColonistsAffectorsComponentsLookup {
    using Components = eng::ecs::ComponentList<::game::ColonistManufactureAffectorComponent,
                                               ::game::ColonistMovementSpeedAffectorComponent,
                                               ::game::LinkedColonistIdComponent>;

    static constexpr int ColonistManufactureAffector =
        Components::IndexOf<::game::ColonistManufactureAffectorComponent>;
    static constexpr int ColonistMovementSpeedAffector =
        Components::IndexOf<::game::ColonistMovementSpeedAffectorComponent>;
    static constexpr int LinkedColonistId = Components::IndexOf<::game::LinkedColonistIdComponent>;
    static constexpr int TotalComponents = Components::Size;

    // Short names and component classes, position = index.
    [[nodiscard]] static const std::vector<std::string_view>& componentNames() {
        return Components::ShortNames();
    }
    [[nodiscard]] static const std::vector<eng::ecs::TypeId>& componentTypes() {
        return ComponentTypesOf<Components>();
    }
};

class ColonistsAffectorsEntity final
    : public eng::ecs::TypedEntity<ColonistsAffectorsEntity, ColonistsAffectorsComponentsLookup::Components>,
      public LinkedColonistIdEntityAccessors<ColonistsAffectorsEntity> {};

} // namespace game
