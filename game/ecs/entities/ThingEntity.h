#pragma once
// The Thing context's component list and entity class: a piece of furniture or a sit place of a building.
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

// The index of every component of the Thing context, and its lists of names and classes.
struct ThingComponentsLookup {
    using Components = eng::ecs::ComponentList<::game::BuildReferenceComponent, ::game::DestroyComponent,
                                               ::game::FreePlaceComponent, ::game::IdComponent,
                                               ::game::KeyComponent, ::game::SitPlaceHandlerComponent,
                                               ::game::ThingViewComponent, ::game::Visible>;

    static constexpr int BuildReference = Components::IndexOf<::game::BuildReferenceComponent>;
    static constexpr int Destroy = Components::IndexOf<::game::DestroyComponent>;
    static constexpr int FreePlace = Components::IndexOf<::game::FreePlaceComponent>;
    static constexpr int Id = Components::IndexOf<::game::IdComponent>;
    static constexpr int Key = Components::IndexOf<::game::KeyComponent>;
    static constexpr int SitPlaceHandler = Components::IndexOf<::game::SitPlaceHandlerComponent>;
    static constexpr int ThingView = Components::IndexOf<::game::ThingViewComponent>;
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

class ThingEntity final : public eng::ecs::TypedEntity<ThingEntity, ThingComponentsLookup::Components>,
                          public DestroyableEntityAccessors<ThingEntity>,
                          public BuildReferenceEntityAccessors<ThingEntity>,
                          public IdEntityAccessors<ThingEntity>,
                          public KeyEntityAccessors<ThingEntity>,
                          public VisibleEntityAccessors<ThingEntity> {};

} // namespace game
