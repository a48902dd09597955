/*
 * Gathers flagged entities of several contexts into one list and destroys them in a single pass.
 * GetTrigger supplies the collectors, and Execute receives what they caught as the shared
 * interface, going back to the concrete class just where dispose handlers are involved. Those
 * handlers run other code in the middle of the pass, so the state of the entity and of its list is
 * asked for again after each step.
 */
#include "game/ecs/systems/DestroySystem.h"

#include <cstddef>

#include "engine/ecs/Matchers.h"

namespace game {

namespace {

// E appears in no parameter and must be named at the call, while C is deduced. The result hides
// the entity class, which lets triggers of different contexts share one vector.
template <class E, class C> eng::ecs::ContextTrigger<IDestroyableEntityIdentifier> FlagAdded(C& context) {
    return eng::ecs::ContextTrigger<IDestroyableEntityIdentifier>::Of<E>(
        context.CreateCollector(eng::ecs::Matchers<E>::template Of<DestroyComponent>()));
}

// Disposes in list order; read afresh at each step, since a handler may put another disposable
// (which is disposed too) or take the list away.
void DisposeHandlers(IDisposeHandlersEntity& entity) {
    // The size is compared afresh: if the second of two handlers puts a third, the loop goes on to
    // i = 2 before the list is cleared.
    for (size_t i = 0; entity.HasDisposeHandlers() && i < entity.GetDisposeHandlers().Disposables.size();
         ++i) {
        // A copy, because Dispose may grow or drop the list, and a reference into it could then
        // dangle.
        const auto disposable = entity.GetDisposeHandlers().Disposables[i];
        if (disposable) disposable->Dispose();
    }
    if (entity.HasDisposeHandlers()) entity.GetDisposeHandlers().Disposables.clear();
}

} // namespace

// The two addresses are kept for comparison in Execute, to tell which context an entity belongs
// to.
DestroySystem::DestroySystem(Contexts& contexts)
    : MultiReactiveSystem(contexts), _colonists(&contexts.colonists), _bear(&contexts.bear) {}

std::vector<eng::ecs::ContextTrigger<IDestroyableEntityIdentifier>>
DestroySystem::GetTrigger(Contexts& contexts) {
    std::vector<eng::ecs::ContextTrigger<IDestroyableEntityIdentifier>> triggers;
    triggers.reserve(12);
    triggers.push_back(FlagAdded<BuildingEntity>(contexts.building));
    triggers.push_back(FlagAdded<ColonistsEntity>(contexts.colonists));
    triggers.push_back(FlagAdded<ThingEntity>(contexts.thing));
    triggers.push_back(FlagAdded<AgentEntity>(contexts.agent));
    triggers.push_back(FlagAdded<AgentViewEntity>(contexts.agentView));
    triggers.push_back(FlagAdded<ResourcesBufferEntity>(contexts.resourcesBuffer));
    triggers.push_back(FlagAdded<ResourceManufacturerEntity>(contexts.resourceManufacturer));
    triggers.push_back(FlagAdded<TaskRequestEntity>(contexts.taskRequest));
    triggers.push_back(FlagAdded<UpgradeProcessorEntity>(contexts.upgradeProcessor));
    triggers.push_back(FlagAdded<ResourceProcessorEntity>(contexts.resourceProcessor));
    triggers.push_back(FlagAdded<BearEntity>(contexts.bear));
    triggers.push_back(FlagAdded<BedEntity>(contexts.bed));
    return triggers;
}

void DestroySystem::Execute(const std::vector<IDestroyableEntityIdentifier*>& entities) {
    for (IDestroyableEntityIdentifier* flagged : entities) {
        eng::ecs::Entity& entity = flagged->AsEntity();
        // A dispose handler of an earlier entity may have destroyed this one already.
        if (!entity.IsEnabled()) continue;
        // Read before any handler runs, so the comparisons below do not ask an entity that a
        // handler has just destroyed.
        const eng::ecs::Context* context = &entity.GetContext();
        if (context == _colonists) DisposeHandlers(static_cast<ColonistsEntity&>(entity));
        if (context == _bear) DisposeHandlers(static_cast<BearEntity&>(entity));
        // The entity's own handlers may have destroyed it, and it must not be destroyed twice.
        if (entity.IsEnabled()) entity.Destroy();
    }
}

} // namespace game
