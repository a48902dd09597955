#pragma once
// The ColonistsStats context's component list and entity class: the needs of one colonist.
// Indices run from 0 in the case-insensitive alphabetical order of the component class names.
#include <string_view>
#include <vector>

#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/ComponentList.h"
#include "engine/ecs/TypedEntity.h"
#include "game/ecs/components/BeingComponents.h"
#include "game/ecs/components/ColonistComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/entities/ComponentsLookupTypes.h"
#include "game/ecs/entities/SharedEntityAccessors.h"

namespace game {

// The index of every component of the ColonistsStats context, and its lists of names and classes.
struct ColonistsStatsComponentsLookup {
    using Components = eng::ecs::ComponentList<::game::DestroyComponent, ::game::IdComponent,
                                               ::game::LinkedColonistIdComponent, ::game::SatietyComponent,
                                               ::game::TemperatureComponent>;

    static constexpr int Destroy = Components::IndexOf<::game::DestroyComponent>;
    static constexpr int Id = Components::IndexOf<::game::IdComponent>;
    static constexpr int LinkedColonistId = Components::IndexOf<::game::LinkedColonistIdComponent>;
    static constexpr int Satiety = Components::IndexOf<::game::SatietyComponent>;
    static constexpr int Temperature = Components::IndexOf<::game::TemperatureComponent>;
    static constexpr int TotalComponents = Components::Size;

    // Short names and component classes, position = index.
    [[nodiscard]] static const std::vector<std::string_view>& componentNames() {
        return Components::ShortNames();
    }
    [[nodiscard]] static const std::vector<eng::ecs::TypeId>& componentTypes() {
        return ComponentTypesOf<Components>();
    }
};

class ColonistsStatsEntity final
    : public eng::ecs::TypedEntity<ColonistsStatsEntity, ColonistsStatsComponentsLookup::Components>,
      public DestroyableEntityAccessors<ColonistsStatsEntity>,
      public IdEntityAccessors<ColonistsStatsEntity>,
      public LinkedColonistIdEntityAccessors<ColonistsStatsEntity> {};

} // namespace game
