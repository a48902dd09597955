/*
 * Holds the entity classes to one rule: a class derives from a shared-component interface exactly
 * when its component list contains that component. Two type lists, one of entity classes and one
 * of interface and component pairs, are crossed by fold expressions, and the disagreements are
 * gathered for the first test to report. The other tests create real entities, act on them through
 * the interfaces, and look at component slots, addresses and events to see that the calls arrived.
 * A new entity class or shared component has to be entered in the lists here to be checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/rx/Disposable.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/entities/IDisposeHandlersEntityExtensions.h"

namespace game {
namespace {

// Carries a pack of types as an empty value, so that a function template can deduce the pack from
// an argument such as AllEntities{}.
template <class... Ts> struct Types {};

using AllEntities =
    Types<AgentEntity, AgentViewEntity, BearEntity, BedEntity, BuildingEntity, ColonistsEntity,
          ColonistsAffectorsEntity, ColonistsStatsEntity, ColonistsStatusEntity, LocationEntity,
          ResourceManufacturerEntity, ResourceProcessorEntity, ResourcesBufferEntity, TaskRequestEntity,
          ThingEntity, UpgradeProcessorEntity>;

// A shared-component interface with the component it gives access to.
template <class I, class C> struct Shared {
    using Interface = I;
    using Component = C;
};

using AllShared =
    Types<Shared<IActualBurnModeEntity, ActualBurnModeComponent>,
          Shared<IAiContextEntity, AiContextComponent>, Shared<IAiControllerEntity, AiControllerComponent>,
          Shared<IBuildReferenceEntity, BuildReferenceComponent>, Shared<IDestroyEntity, DestroyComponent>,
          Shared<IDisposeHandlersEntity, DisposeHandlersComponent>,
          Shared<IFinishedEntity, FinishedComponent>, Shared<IIdEntity, IdComponent>,
          Shared<IKeyEntity, KeyComponent>, Shared<ILinkedAgentEntity, LinkedAgent>,
          Shared<ILinkedColonistIdEntity, LinkedColonistIdComponent>,
          Shared<IManufactureScheduleHandlerEntity, ManufactureScheduleHandlerComponent>,
          Shared<IPositionEntity, PositionComponent>, Shared<IRotationEntity, RotationComponent>,
          Shared<ITransformProviderEntity, TransformProviderComponent>,
          Shared<IViewIdEntity, ViewIdComponent>, Shared<IVisibleEntity, Visible>,
          Shared<IWaitStartEntity, WaitStartComponent>, Shared<IWorkEntity, WorkComponent>>;

struct Mismatch {
    std::string_view entity;
    std::string_view component;
};

// E is named by the caller and S is deduced from the unnamed argument. The fold over the comma
// operator calls one lambda for each pair, from left to right.
template <class E, class... S> void CheckEntity(Types<S...>, std::vector<Mismatch>& mismatches) {
    (
        [&] {
            constexpr bool implements = std::is_base_of_v<typename S::Interface, E>;
            constexpr bool holds = E::Components::template Contains<typename S::Component>;
            // A disagreement counts in both directions: an interface without its component, or a
            // component without its interface.
            if (implements != holds)
                mismatches.push_back(
                    {eng::ecs::TypeBaseName<E>(), eng::ecs::ComponentNameOf<typename S::Component>()});
        }(),
        ...);
    // The identifier interface has no pair in AllShared, so its match with DestroyComponent is
    // checked apart. A class holding that component must have both this base and IDestroyEntity.
    constexpr bool destroyable = std::is_base_of_v<IDestroyableEntityIdentifier, E>;
    if (destroyable != E::Components::template Contains<DestroyComponent>)
        mismatches.push_back({eng::ecs::TypeBaseName<E>(), "IDestroyableEntityIdentifier"});
}

template <class... E> std::vector<Mismatch> CheckAll(Types<E...>) {
    std::vector<Mismatch> mismatches;
    (CheckEntity<E>(AllShared{}, mismatches), ...);
    return mismatches;
}

template <class... E> std::map<eng::ecs::TypeId, int> ContextsHolding(Types<E...>) {
    std::map<eng::ecs::TypeId, int> counts;
    (
        [&] {
            // A component is counted once for each list entry, so a count of 2 or more means that
            // it lives in several contexts.
            for (const eng::ecs::ComponentInfo& info : E::Components::Infos())
                ++counts[info.type];
        }(),
        ...);
    return counts;
}

template <class... S> std::set<eng::ecs::TypeId> SharedComponents(Types<S...>) {
    return {eng::ecs::TypeIdOf<typename S::Component>()...};
}

TEST(SharedEntityInterfacesTest, AnEntityClassImplementsExactlyTheInterfacesOfItsSharedComponents) {
    for (const Mismatch& m : CheckAll(AllEntities{}))
        ADD_FAILURE() << m.entity << " and " << m.component << ": interface and component list disagree";

    // Every component class that lives in more than one context has its interface, and only those.
    std::set<eng::ecs::TypeId> sharedByLists;
    for (const auto& [type, count] : ContextsHolding(AllEntities{}))
        if (count > 1) sharedByLists.insert(type);
    // Sets of type ids are compared, so the order of the pairs in AllShared does not matter. A
    // component newly held by a second context fails here until it gets a pair.
    EXPECT_EQ(sharedByLists, SharedComponents(AllShared{}));
    EXPECT_EQ(sharedByLists.size(), 19u);
}

TEST(SharedEntityInterfacesTest, InterfacesActAtTheIndexOfTheEntitysOwnContext) {
    Contexts contexts;
    LocationEntity* location = contexts.location.CreateEntity();
    BuildingEntity* building = contexts.building.CreateEntity();
    ThingEntity* thing = contexts.thing.CreateEntity();
    AgentEntity* agent = contexts.agent.CreateEntity();

    // The pointers are converted to the interface when the vector is built, so the call in the
    // loop does not know the concrete class.
    for (IIdEntity* entity : std::vector<IIdEntity*>{location, building})
        entity->AddId(7);
    for (IKeyEntity* entity : std::vector<IKeyEntity*>{location, building})
        entity->ReplaceKey("k");
    for (IActualBurnModeEntity* entity : std::vector<IActualBurnModeEntity*>{location, building})
        entity->AddActualBurnMode(static_cast<FurnaceMode>(2));
    // The same three interface calls fill slots 0, 5 and 6 of the location but slots 17 and 18 of
    // the building, so an index fixed in the interface instead of taken from the entity's context
    // would fail.
    EXPECT_NE(location->GetComponent(5), nullptr);
    EXPECT_NE(location->GetComponent(6), nullptr);
    EXPECT_NE(building->GetComponent(17), nullptr);
    EXPECT_NE(building->GetComponent(18), nullptr);
    EXPECT_EQ(building->Get<ActualBurnModeComponent>().Value, static_cast<FurnaceMode>(2));
    EXPECT_NE(location->GetComponent(0), nullptr);

    IBuildReferenceEntity& reference = *thing;
    IVisibleEntity& visible = *thing;
    reference.AddBuildReference("hostel");
    visible.SetVisible(true);
    // The cast checks nothing at run time: it is right only while slot 0 of a thing is its build
    // reference.
    EXPECT_EQ(static_cast<BuildReferenceComponent*>(thing->GetComponent(0))->Key, "hostel");
    EXPECT_TRUE(thing->HasComponent(7));
    EXPECT_TRUE(visible.IsVisible());

    IPositionEntity& position = *agent;
    IRotationEntity& rotation = *agent;
    position.ReplacePosition({1, 2, 3});
    rotation.ReplaceRotation({0.1f, 0.2f, 0.3f, 0.9f});
    EXPECT_EQ(static_cast<PositionComponent*>(agent->GetComponent(9))->Value, (eng::Vector3{1, 2, 3}));
    EXPECT_EQ(static_cast<RotationComponent*>(agent->GetComponent(11))->Value,
              (eng::Quaternion{0.1f, 0.2f, 0.3f, 0.9f}));
    position.RemovePosition();
    EXPECT_FALSE(position.HasPosition());
}

TEST(SharedEntityInterfacesTest, TheDestroyableIdentifierReachesTheFlagAndTheEntity) {
    Contexts contexts;
    ColonistsStatsEntity* stats = contexts.colonistsStats.CreateEntity();
    IDestroyableEntityIdentifier& destroyable = *stats;
    destroyable.SetDestroy(true);
    EXPECT_TRUE(stats->Is<DestroyComponent>());
    // An interface base can lie at another address than the Entity base, so the pointer is
    // compared after a cast to Entity.
    EXPECT_EQ(&destroyable.AsEntity(), static_cast<eng::ecs::Entity*>(stats));
}

// Counts the calls of Dispose, so that a test can show that storing a handler does not run it.
class CountingDisposable final : public eng::rx::IDisposable {
public:
    void Dispose() override { ++disposed; }
    int disposed = 0;
};

TEST(SharedEntityInterfacesTest, PutDisposableAddsTheHandlersOnceThenAppendsWithoutAnEvent) {
    Contexts contexts;
    ColonistsEntity* colonist = contexts.colonists.CreateEntity();
    int events = 0;
    const eng::Connection added =
        colonist->OnComponentAdded().Connect([&](eng::ecs::Entity&, int, void*) { ++events; });
    const eng::Connection replaced =
        colonist->OnComponentReplaced().Connect([&](eng::ecs::Entity&, int, void*, void*) { ++events; });

    const auto first = std::make_shared<CountingDisposable>();
    const auto second = std::make_shared<CountingDisposable>();
    IDisposeHandlersEntityExtensions::PutDisposable(nullptr, first);
    IDisposeHandlersEntityExtensions::PutDisposable(colonist, first);
    // The call with a null entity changes nothing; the first call with a real one adds the
    // component and raises the one event.
    EXPECT_EQ(events, 1);
    ASSERT_TRUE(colonist->Has<DisposeHandlersComponent>());
    EXPECT_EQ(colonist->Get<DisposeHandlersComponent>().Disposables.size(), 1u);

    IDisposeHandlersEntityExtensions::PutDisposable(colonist, second);
    // The second handler goes into the vector already held, so neither an added nor a replaced
    // event follows. A listener to those events does not learn of it.
    EXPECT_EQ(events, 1);
    const auto& disposables = colonist->Get<DisposeHandlersComponent>().Disposables;
    ASSERT_EQ(disposables.size(), 2u);
    EXPECT_EQ(disposables[0], first);
    EXPECT_EQ(disposables[1], second);
    EXPECT_EQ(first->disposed + second->disposed, 0);
}

} // namespace
} // namespace game
