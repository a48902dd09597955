#include "game/ecs/contexts/Contexts.h"

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ecs/EntityIndex.h"
#include "engine/ecs/Matchers.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

namespace {

template <class M> struct FieldOf;
template <class C, class T> struct FieldOf<T C::*> {
    using Component = C;
    using Key = T;
};

// Registers an index of kind Index (primary or plain) on the context, keyed by Field of its component,
// over the group of the entities that have that component.
template <template <class, class> class Index, auto Field, class C>
void AddIndex(C& context, std::string_view name) {
    using E = typename C::EntityType;
    using Component = typename FieldOf<decltype(Field)>::Component;
    using Key = typename FieldOf<decltype(Field)>::Key;
    context.AddEntityIndex(std::make_unique<Index<E, Key>>(
        std::string(name), context.GetGroup(eng::ecs::Matchers<E>::template Of<Component>()),
        &eng::ecs::KeyFrom<Field, E>));
}

template <auto Field, class C> void AddPrimary(C& context, std::string_view name) {
    AddIndex<eng::ecs::PrimaryEntityIndex, Field>(context, name);
}

template <auto Field, class C> void AddPlain(C& context, std::string_view name) {
    AddIndex<eng::ecs::EntityIndex, Field>(context, name);
}

} // namespace

Contexts::Contexts()
    : allContexts{&agent,
                  &agentView,
                  &bear,
                  &bed,
                  &building,
                  &colonists,
                  &colonistsAffectors,
                  &colonistsStats,
                  &colonistsStatus,
                  &location,
                  &resourceManufacturer,
                  &resourceProcessor,
                  &resourcesBuffer,
                  &taskRequest,
                  &thing,
                  &upgradeProcessor} {
    InitializeEntityIndices();
    _colonistDestroyed =
        colonists.OnEntityWillBeDestroyed.Connect([this](eng::ecs::Context&, eng::ecs::Entity& colonist) {
            DestroyCompanionsOf(static_cast<const ColonistsEntity&>(colonist));
        });
}

Contexts::~Contexts() = default;

void Contexts::InitializeEntityIndices() {
    AddPlain<&::game::BoardKeyComponent::Key>(building, BoardKey);
    AddPlain<&::game::BuildReferenceComponent::Key>(resourceManufacturer, BuildReference);
    AddPlain<&::game::BuildReferenceComponent::Key>(bed, BuildReference);
    AddPlain<&::game::BuildReferenceComponent::Key>(thing, BuildReference);
    AddPrimary<&::game::IdComponent::Value>(location, Id);
    AddPrimary<&::game::IdComponent::Value>(building, Id);
    AddPrimary<&::game::IdComponent::Value>(thing, Id);
    AddPrimary<&::game::IdComponent::Value>(agent, Id);
    AddPrimary<&::game::IdComponent::Value>(bear, Id);
    AddPrimary<&::game::IdComponent::Value>(agentView, Id);
    AddPrimary<&::game::IdComponent::Value>(resourceManufacturer, Id);
    AddPrimary<&::game::IdComponent::Value>(resourceProcessor, Id);
    AddPrimary<&::game::IdComponent::Value>(colonists, Id);
    AddPrimary<&::game::IdComponent::Value>(colonistsStats, Id);
    AddPrimary<&::game::KeyComponent::Value>(location, Key);
    AddPrimary<&::game::KeyComponent::Value>(building, Key);
    AddPrimary<&::game::KeyComponent::Value>(resourceManufacturer, Key);
    // Every processor carries its manufacturer's key and a manufacturer has one processor per
    // output, so this index holds all processors of a manufacturer under its key.
    AddPlain<&::game::KeyComponent::Value>(resourceProcessor, Key);
    AddPrimary<&::game::KeyComponent::Value>(colonists, Key);
    AddPrimary<&::game::KeyComponent::Value>(bed, Key);
    AddPrimary<&::game::KeyComponent::Value>(thing, Key);
    AddPrimary<&::game::LinkedAgent::Value>(colonists, LinkedAgent);
    AddPrimary<&::game::LinkedAgent::Value>(bear, LinkedAgent);
    AddPlain<&::game::LinkedBedKeyComponent::Value>(colonists, LinkedBedKey);
    AddPrimary<&::game::LinkedColonistIdComponent::Value>(colonistsStats, LinkedColonistId);
    AddPrimary<&::game::LinkedColonistIdComponent::Value>(colonistsAffectors, LinkedColonistId);
    AddPrimary<&::game::LinkedColonistIdComponent::Value>(colonistsStatus, LinkedColonistId);
    AddPlain<&::game::LinkedResourceManufacturerKey::Value>(colonists, LinkedResourceManufacturerKey);
    AddPlain<&::game::ManufacturerSourceComponent::ID>(resourceProcessor, ManufacturerSource);
    AddPlain<&::game::RequestBuildingUpgradeComponent::BuildingKey>(taskRequest, RequestBuildingUpgrade);
    AddPlain<&::game::ResourceKeyComponent::ResourceId>(resourcesBuffer, ResourceKey);
    AddPrimary<&::game::ResourcesBufferKey::Value>(resourcesBuffer, ResourcesBufferKey);
    AddPlain<&::game::TargetBuildingKey::Value>(upgradeProcessor, TargetBuildingKey);
    AddPlain<&::game::TargetResourceBufferComponent::Value>(resourceProcessor, TargetResourceBuffer);
}

void Contexts::DestroyCompanionsOf(const ColonistsEntity& colonist) {
    // Stats, status and affectors are never collected by the destroy system (stats are not
    // watched, the other two have no Destroy flag), so they go here, while the colonist still
    // carries its Id.
    if (!colonist.Has<IdComponent>()) return;
    const int64_t id = colonist.Get<IdComponent>().Value;
    if (ColonistsStatsEntity* stats = GetEntityWithLinkedColonistId(colonistsStats, id)) stats->Destroy();
    if (ColonistsStatusEntity* status = GetEntityWithLinkedColonistId(colonistsStatus, id)) status->Destroy();
    if (ColonistsAffectorsEntity* affectors = GetEntityWithLinkedColonistId(colonistsAffectors, id))
        affectors->Destroy();
}

} // namespace game
