#pragma once
// The ColonistsStatus context's component list and entity class: the statuses of one colonist.
// Indices run from 0 in the case-insensitive alphabetical order of the component class names.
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

// The index of every component of the ColonistsStatus context, and its lists of names and classes.
struct ColonistsStatusComponentsLookup {
    using Components =
        eng::ecs::ComponentList<::game::CriticalStarvingStatusComponent, ::game::EatingStatusComponent,
                                ::game::ExpeditionStatusComponent, ::game::FrozenStatusComponent,
                                ::game::LinkedColonistIdComponent, ::game::SleepingStatusComponent,
                                ::game::StarvingStatusComponent>;

    static constexpr int CriticalStarvingStatus =
        Components::IndexOf<::game::CriticalStarvingStatusComponent>;
    static constexpr int EatingStatus = Components::IndexOf<::game::EatingStatusComponent>;
    static constexpr int ExpeditionStatus = Components::IndexOf<::game::ExpeditionStatusComponent>;
    static constexpr int FrozenStatus = Components::IndexOf<::game::FrozenStatusComponent>;
    static constexpr int LinkedColonistId = Components::IndexOf<::game::LinkedColonistIdComponent>;
    static constexpr int SleepingStatus = Components::IndexOf<::game::SleepingStatusComponent>;
    static constexpr int StarvingStatus = Components::IndexOf<::game::StarvingStatusComponent>;
    static constexpr int TotalComponents = Components::Size;

    // Short names and component classes, position = index.
    [[nodiscard]] static const std::vector<std::string_view>& componentNames() {
        return Components::ShortNames();
    }
    [[nodiscard]] static const std::vector<eng::ecs::TypeId>& componentTypes() {
        return ComponentTypesOf<Components>();
    }
};

class ColonistsStatusEntity final
    : public eng::ecs::TypedEntity<ColonistsStatusEntity, ColonistsStatusComponentsLookup::Components>,
      public LinkedColonistIdEntityAccessors<ColonistsStatusEntity> {};

} // namespace game
