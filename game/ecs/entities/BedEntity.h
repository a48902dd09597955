#pragma once
// The Bed context's component list and entity class: one bed of a dormitory building.
// Indices run from 0 in the case-insensitive alphabetical order of the component class names.
#include <string_view>
#include <vector>

#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/ComponentList.h"
#include "engine/ecs/TypedEntity.h"
#include "game/ecs/components/PlaceComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/entities/ComponentsLookupTypes.h"
#include "game/ecs/entities/SharedEntityAccessors.h"

namespace game {

// The index of every component of the Bed context, and its lists of names and classes.
struct BedComponentsLookup {
    using Components =
        eng::ecs::ComponentList<::game::BedViewComponent, ::game::BuildReferenceComponent,
                                ::game::DestroyComponent, ::game::KeyComponent, ::game::Visible>;

    static constexpr int BedView = Components::IndexOf<::game::BedViewComponent>;
    static constexpr int BuildReference = Components::IndexOf<::game::BuildReferenceComponent>;
    static constexpr int Destroy = Components::IndexOf<::game::DestroyComponent>;
    static constexpr int Key = Components::IndexOf<::game::KeyComponent>;
    static constexpr int Visible = Components::IndexOf<::game::Visible>;
    static constexpr int TotalComponents = Components::Size;

    // Short names and component classes, position = index.
    [[nodiscard]] static const std::vector<std::string_view>& componentNames() {
        return Components::ShortNames();
    }
    [[nodiscard]] static const std::vector<eng::ecs::TypeId>& componentTypes() {
        return ComponentTypesOf<Components>();
    }
};

class BedEntity final : public eng::ecs::TypedEntity<BedEntity, BedComponentsLookup::Components>,
                        public DestroyableEntityAccessors<BedEntity>,
                        public BuildReferenceEntityAccessors<BedEntity>,
                        public KeyEntityAccessors<BedEntity>,
                        public VisibleEntityAccessors<BedEntity> {};

} // namespace game
