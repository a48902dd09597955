/*
 * Fixes at compile time the component set of agent entities and the number each component has. The
 * Components list is the single source: the named indices, the total and the run-time name and
 * type tables are computed from it, and AgentEntity is built on the same list, so lookup and
 * entity cannot disagree about an index. The shared accessor bases add functions for components
 * that other contexts also have. Nothing here holds per-entity state.
 */
#pragma once
// The Agent context's component list and entity class: a navigation agent that moves a colonist or the bear.
// Indices run from 0 in the case-insensitive alphabetical order of the component class names.
#include <string_view>
#include <vector>

#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/ComponentList.h"
#include "engine/ecs/TypedEntity.h"
#include "game/ecs/components/AgentComponents.h"
#include "game/ecs/components/BeingComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/entities/ComponentsLookupTypes.h"
#include "game/ecs/entities/SharedEntityAccessors.h"

namespace game {

// The index of every component of the Agent context, and its lists of names and classes.
struct AgentComponentsLookup {
    using Components =
        eng::ecs::ComponentList<::game::AgentRefComponent, ::game::AgentStateControllerComponent,
                                ::game::CloseDistanceComponent, ::game::DefaultMaxSpeedComponent,
                                ::game::DestroyComponent, ::game::FollowNavMeshComponent, ::game::IdComponent,
                                ::game::MaxSpeedComponent, ::game::NavMeshDestinationComponent,
                                ::game::PositionComponent, ::game::RadiusComponent, ::game::RotationComponent,
                                ::game::SimpleAgentComponent>;

    // First in the list, so 0. The constants follow the position in Components, not the order of
    // these lines: a class inserted in the list renumbers those after it with no edit here.
    static constexpr int AgentRef = Components::IndexOf<::game::AgentRefComponent>;
    static constexpr int AgentStateController = Components::IndexOf<::game::AgentStateControllerComponent>;
    static constexpr int CloseDistance = Components::IndexOf<::game::CloseDistanceComponent>;
    static constexpr int DefaultMaxSpeed = Components::IndexOf<::game::DefaultMaxSpeedComponent>;
    static constexpr int Destroy = Components::IndexOf<::game::DestroyComponent>;
    static constexpr int FollowNavMesh = Components::IndexOf<::game::FollowNavMeshComponent>;
    static constexpr int Id = Components::IndexOf<::game::IdComponent>;
    static constexpr int MaxSpeed = Components::IndexOf<::game::MaxSpeedComponent>;
    static constexpr int NavMeshDestination = Components::IndexOf<::game::NavMeshDestinationComponent>;
    // Position is 9 here, 8 in the Bear context and 14 in Colonists, so an index has meaning only
    // together with its own context's lookup.
    static constexpr int Position = Components::IndexOf<::game::PositionComponent>;
    static constexpr int Radius = Components::IndexOf<::game::RadiusComponent>;
    static constexpr int Rotation = Components::IndexOf<::game::RotationComponent>;
    static constexpr int SimpleAgent = Components::IndexOf<::game::SimpleAgentComponent>;
    // Thirteen classes, so valid indices are 0 to 12.
    static constexpr int TotalComponents = Components::Size;

    // Short names and component classes, position = index.
    [[nodiscard]] static const std::vector<std::string_view>& componentNames() {
        return Components::ShortNames();
    }
    [[nodiscard]] static const std::vector<eng::ecs::TypeId>& componentTypes() {
        // Built on the first call and kept in a function-local static, so later calls return the
        // same vector.
        return ComponentTypesOf<Components>();
    }
};

// Adds no members of its own. Accessor bases are given for four components; the other nine have
// none here.
class AgentEntity final : public eng::ecs::TypedEntity<AgentEntity, AgentComponentsLookup::Components>,
                          public DestroyableEntityAccessors<AgentEntity>,
                          public IdEntityAccessors<AgentEntity>,
                          public PositionEntityAccessors<AgentEntity>,
                          public RotationEntityAccessors<AgentEntity> {};

} // namespace game
