/*
 * Numbers the components of a colonist and builds the colonist's entity class on the same list.
 * The colonist is tied to other entities through link components (agent, bed, stats, resource
 * manufacturer) and does not contain them. Its needs, statuses and speed multipliers are in the
 * lists of separate contexts, whose entities carry a LinkedColonistIdComponent. As in the other
 * contexts, the indices, total and run-time tables come from the one list and so stay in step.
 */
#pragma once
// The Colonists context's component list and entity class: one colonist.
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

// The index of every component of the Colonists context, and its lists of names and classes.
struct ColonistsComponentsLookup {
    using Components = eng::ecs::ComponentList<
        ::game::AiContextComponent, ::game::AiControllerComponent, ::game::ColonistComponent,
        ::game::ColonistStateControllerComponent, ::game::DestroyComponent, ::game::DisposeHandlersComponent,
        ::game::FollowByAgentComponent, ::game::IdComponent, ::game::KeyComponent,
        ::game::LastEatTimeComponent, ::game::LinkedAgent, ::game::LinkedBedKeyComponent,
        ::game::LinkedColonistStatsId, ::game::LinkedResourceManufacturerKey, ::game::PositionComponent,
        ::game::RotationComponent, ::game::TransformProviderComponent, ::game::ViewIdComponent>;

    static constexpr int AiContext = Components::IndexOf<::game::AiContextComponent>;
    static constexpr int AiController = Components::IndexOf<::game::AiControllerComponent>;
    // ColonistComponent is 2 and ColonistStateControllerComponent is 3, since C sorts before S
    // after the common start.
    static constexpr int Colonist = Components::IndexOf<::game::ColonistComponent>;
    static constexpr int ColonistStateController =
        Components::IndexOf<::game::ColonistStateControllerComponent>;
    static constexpr int Destroy = Components::IndexOf<::game::DestroyComponent>;
    static constexpr int DisposeHandlers = Components::IndexOf<::game::DisposeHandlersComponent>;
    static constexpr int FollowByAgent = Components::IndexOf<::game::FollowByAgentComponent>;
    static constexpr int Id = Components::IndexOf<::game::IdComponent>;
    static constexpr int Key = Components::IndexOf<::game::KeyComponent>;
    static constexpr int LastEatTime = Components::IndexOf<::game::LastEatTimeComponent>;
    // LinkedAgent, LinkedColonistStatsId and LinkedResourceManufacturerKey are both class names
    // and constant names here, so their initializers need the ::game:: prefix to reach the class.
    // LinkedBedKey has no such clash, because its class ends in Component.
    static constexpr int LinkedAgent = Components::IndexOf<::game::LinkedAgent>;
    static constexpr int LinkedBedKey = Components::IndexOf<::game::LinkedBedKeyComponent>;
    // Links from the colonist to its stats; the opposite direction is LinkedColonistIdComponent in
    // the ColonistsStats context.
    static constexpr int LinkedColonistStatsId = Components::IndexOf<::game::LinkedColonistStatsId>;
    static constexpr int LinkedResourceManufacturerKey =
        Components::IndexOf<::game::LinkedResourceManufacturerKey>;
    static constexpr int Position = Components::IndexOf<::game::PositionComponent>;
    static constexpr int Rotation = Components::IndexOf<::game::RotationComponent>;
    static constexpr int TransformProvider = Components::IndexOf<::game::TransformProviderComponent>;
    static constexpr int ViewId = Components::IndexOf<::game::ViewIdComponent>;
    // Eighteen classes, so valid indices are 0 to 17.
    static constexpr int TotalComponents = Components::Size;

    // Short names and component classes, position = index.
    [[nodiscard]] static const std::vector<std::string_view>& componentNames() {
        return Components::ShortNames();
    }
    [[nodiscard]] static const std::vector<eng::ecs::TypeId>& componentTypes() {
        // The returned reference stays valid between calls, because the vector is a static that is
        // filled once.
        return ComponentTypesOf<Components>();
    }
};

// Eleven of the eighteen components have an accessor base: the bear's ten and the key. The seven
// without one include the bed, stats and manufacturer links and the last eating time.
class ColonistsEntity final
    : public eng::ecs::TypedEntity<ColonistsEntity, ColonistsComponentsLookup::Components>,
      public DestroyableEntityAccessors<ColonistsEntity>,
      public AiContextEntityAccessors<ColonistsEntity>,
      public AiControllerEntityAccessors<ColonistsEntity>,
      public DisposeHandlersEntityAccessors<ColonistsEntity>,
      public IdEntityAccessors<ColonistsEntity>,
      public KeyEntityAccessors<ColonistsEntity>,
      public LinkedAgentEntityAccessors<ColonistsEntity>,
      public PositionEntityAccessors<ColonistsEntity>,
      public RotationEntityAccessors<ColonistsEntity>,
      public TransformProviderEntityAccessors<ColonistsEntity>,
      public ViewIdEntityAccessors<ColonistsEntity> {};

} // namespace game
