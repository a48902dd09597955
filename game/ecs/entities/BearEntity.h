/*
 * Numbers the bear's components from one compile-time list and builds the bear's entity class on
 * that same list. Code that needs a component's index takes it from the lookup, while code that
 * walks the components at run time uses the name and type tables, whose positions match those
 * indices. The entity gets its functions from its bases: the typed entity for the whole list, and
 * one accessor base for each component shared with other kinds of entity.
 */
#pragma once
// The Bear context's component list and entity class: the wandering bear.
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

// The index of every component of the Bear context, and its lists of names and classes.
struct BearComponentsLookup {
    using Components = eng::ecs::ComponentList<
        ::game::AiContextComponent, ::game::AiControllerComponent, ::game::BearComponent,
        ::game::BearStateControllerComponent, ::game::DestroyComponent, ::game::DisposeHandlersComponent,
        ::game::IdComponent, ::game::LinkedAgent, ::game::PositionComponent, ::game::RotationComponent,
        ::game::TransformProviderComponent, ::game::ViewIdComponent>;

    static constexpr int AiContext = Components::IndexOf<::game::AiContextComponent>;
    static constexpr int AiController = Components::IndexOf<::game::AiControllerComponent>;
    // Full class names decide the order: BearComponent comes before BearStateControllerComponent
    // because C sorts before S, which gives 2 and 3.
    static constexpr int Bear = Components::IndexOf<::game::BearComponent>;
    static constexpr int BearStateController = Components::IndexOf<::game::BearStateControllerComponent>;
    static constexpr int Destroy = Components::IndexOf<::game::DestroyComponent>;
    static constexpr int DisposeHandlers = Components::IndexOf<::game::DisposeHandlersComponent>;
    static constexpr int Id = Components::IndexOf<::game::IdComponent>;
    // The class has the same name as this constant. Without the ::game:: prefix, LinkedAgent in
    // the initializer would mean the constant being declared and not the class, so the prefix must
    // stay.
    static constexpr int LinkedAgent = Components::IndexOf<::game::LinkedAgent>;
    static constexpr int Position = Components::IndexOf<::game::PositionComponent>;
    static constexpr int Rotation = Components::IndexOf<::game::RotationComponent>;
    static constexpr int TransformProvider = Components::IndexOf<::game::TransformProviderComponent>;
    static constexpr int ViewId = Components::IndexOf<::game::ViewIdComponent>;
    // Twelve classes, so the last index is 11, held by ViewId.
    static constexpr int TotalComponents = Components::Size;

    // Short names and component classes, position = index.
    [[nodiscard]] static const std::vector<std::string_view>& componentNames() {
        return Components::ShortNames();
    }
    [[nodiscard]] static const std::vector<eng::ecs::TypeId>& componentTypes() {
        // The table is made per list type, so the bear's is separate from the other contexts'
        // tables.
        return ComponentTypesOf<Components>();
    }
};

// Ten of the twelve components have an accessor base; the two without are BearComponent and
// BearStateControllerComponent. ColonistsEntity has the same ten, so code written against those
// shared accessors can serve both.
class BearEntity final : public eng::ecs::TypedEntity<BearEntity, BearComponentsLookup::Components>,
                         public DestroyableEntityAccessors<BearEntity>,
                         public AiContextEntityAccessors<BearEntity>,
                         public AiControllerEntityAccessors<BearEntity>,
                         public DisposeHandlersEntityAccessors<BearEntity>,
                         public IdEntityAccessors<BearEntity>,
                         public LinkedAgentEntityAccessors<BearEntity>,
                         public PositionEntityAccessors<BearEntity>,
                         public RotationEntityAccessors<BearEntity>,
                         public TransformProviderEntityAccessors<BearEntity>,
                         public ViewIdEntityAccessors<BearEntity> {};

} // namespace game
