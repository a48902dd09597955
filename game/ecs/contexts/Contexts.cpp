/*
 * Builds the world's contexts as one unit: the constructor lists them in an array, registers their
 * entity indices, then subscribes to the destruction of colonists. That subscription finds a
 * colonist's companion entities through the LinkedColonistId indices, so the indices have to exist
 * before a colonist can be destroyed. Part of the registration is done by AddLinkIndices in
 * another source file. The free accessors at the end let other code reach one context without
 * including them all, and the explicit instantiations give the extern templates of the context
 * headers their single definition.
 */
#include "game/ecs/contexts/Contexts.h"

#include <cstdint>
#include <memory>
#include <string>

#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ContextsIndexing.h"
#include "game/ecs/indices/ContextsExtensions.h"

namespace game {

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
    // Comes before the subscription because the handler looks companions up through indices
    // registered here.
    InitializeEntityIndices();
    _colonistDestroyed =
        colonists.OnEntityWillBeDestroyed.Connect([this](eng::ecs::Context&, eng::ecs::Entity& colonist) {
            // The cast holds because the signal connected to belongs to the colonists context,
            // whose entities are ColonistsEntity. The captured this stays valid since Contexts
            // can't be copied or moved.
            DestroyCompanionsOf(static_cast<const ColonistsEntity&>(colonist));
        });
}

Contexts::~Contexts() = default;

void Contexts::Reset() {
    // In this array colonists come before their affectors, stats and status, so a colonist
    // destroyed here can still find its companions.
    for (eng::ecs::Context* context : allContexts)
        context->Reset();
}

void Contexts::InitializeEntityIndices() {
    using namespace contexts_indexing;
    // The member pointer decides everything but the name: its class selects the group to index and
    // its type becomes the key type. Plain indices are for keys that several entities may share.
    AddPlain<&::game::BoardKeyComponent::Key>(building, BoardKey);
    AddPlain<&::game::BuildReferenceComponent::Key>(resourceManufacturer, BuildReference);
    AddPlain<&::game::BuildReferenceComponent::Key>(bed, BuildReference);
    AddPlain<&::game::BuildReferenceComponent::Key>(thing, BuildReference);
    // Each index belongs to one context, so an Id needs to be unique only there: a building and a
    // thing may both have Id 5. An entity enters the index only once it has the component.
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
    // The links between entities and the keys they point at, compiled apart (ContextsLinkIndices.cpp).
    contexts_indexing::AddLinkIndices(*this);
}

// Looks up the same Id in three contexts: for colonist 7, the stats, status and affectors entities
// whose linked colonist Id is 7. Each may be absent, and the others are still destroyed.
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

// The returned reference is to a member, so it is valid only as long as the Contexts object.
AgentContext& AgentContextOf(Contexts& contexts) { return contexts.agent; }
BearContext& BearContextOf(Contexts& contexts) { return contexts.bear; }
BedContext& BedContextOf(Contexts& contexts) { return contexts.bed; }
BuildingContext& BuildingContextOf(Contexts& contexts) { return contexts.building; }
ColonistsContext& ColonistsContextOf(Contexts& contexts) { return contexts.colonists; }
ColonistsStatsContext& ColonistsStatsContextOf(Contexts& contexts) { return contexts.colonistsStats; }
LocationContext& LocationContextOf(Contexts& contexts) { return contexts.location; }
ResourceManufacturerContext& ResourceManufacturerContextOf(Contexts& contexts) {
    return contexts.resourceManufacturer;
}
ResourceProcessorContext& ResourceProcessorContextOf(Contexts& contexts) {
    return contexts.resourceProcessor;
}
ResourcesBufferContext& ResourcesBufferContextOf(Contexts& contexts) { return contexts.resourcesBuffer; }
TaskRequestContext& TaskRequestContextOf(Contexts& contexts) { return contexts.taskRequest; }
ThingContext& ThingContextOf(Contexts& contexts) { return contexts.thing; }
UpgradeProcessorContext& UpgradeProcessorContextOf(Contexts& contexts) { return contexts.upgradeProcessor; }

} // namespace game

// The sixteen typed contexts, compiled here only (their headers declare them extern).
template class eng::ecs::TypedContext<game::AgentEntity>;
// A context header that declares its template extern needs a matching line here, or uses of the
// non-inline members fail to link.
template class eng::ecs::TypedContext<game::AgentViewEntity>;
template class eng::ecs::TypedContext<game::BearEntity>;
template class eng::ecs::TypedContext<game::BedEntity>;
template class eng::ecs::TypedContext<game::BuildingEntity>;
template class eng::ecs::TypedContext<game::ColonistsAffectorsEntity>;
template class eng::ecs::TypedContext<game::ColonistsEntity>;
template class eng::ecs::TypedContext<game::ColonistsStatsEntity>;
template class eng::ecs::TypedContext<game::ColonistsStatusEntity>;
template class eng::ecs::TypedContext<game::LocationEntity>;
template class eng::ecs::TypedContext<game::ResourceManufacturerEntity>;
template class eng::ecs::TypedContext<game::ResourceProcessorEntity>;
template class eng::ecs::TypedContext<game::ResourcesBufferEntity>;
template class eng::ecs::TypedContext<game::TaskRequestEntity>;
template class eng::ecs::TypedContext<game::ThingEntity>;
template class eng::ecs::TypedContext<game::UpgradeProcessorEntity>;
