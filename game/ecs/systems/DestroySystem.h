#pragma once
// Destroys the entities whose Destroy flag was set, at the end of the frame: systems never destroy
// an entity themselves, they flag it, and every system of the frame still sees it until this runs
// as the last entry of the root feature.
//
// It watches twelve contexts, one collector each, in this order: Building, Colonists, Thing, Agent,
// AgentView, ResourcesBuffer, ResourceManufacturer, TaskRequest, UpgradeProcessor, ResourceProcessor,
// Bear, Bed. Location and ColonistsStats carry the flag too but are not watched: flagging them does
// nothing. An entity whose flag was cleared again before the run is passed over.
//
// For each entity, in collector order: a colonist's or the bear's dispose handlers are disposed in
// the order they were put and the list emptied; then the entity is destroyed, which removes every
// component (each removal announced, so groups, indices and reactive components see it go) before
// the entity leaves its context. A disposable that throws ends the run there: that entity keeps its
// components and the rest of the run is not carried out.
#include <vector>

#include "engine/ecs/MultiReactiveSystem.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/entities/SharedEntityInterfaces.h"

namespace game {

class DestroySystem final
    : public eng::ecs::MultiReactiveSystem<DestroySystem, IDestroyableEntityIdentifier> {
public:
    // Collects from here on.
    explicit DestroySystem(Contexts& contexts);

    [[nodiscard]] static std::vector<eng::ecs::ContextTrigger<IDestroyableEntityIdentifier>>
    GetTrigger(Contexts& contexts);

    // One run over what was collected (eng::ecs::IExecuteSystem).
    using MultiReactiveSystem::Execute;

protected:
    [[nodiscard]] bool Filter(IDestroyableEntityIdentifier& entity) override { return entity.IsDestroy(); }
    void Execute(const std::vector<IDestroyableEntityIdentifier*>& entities) override;

private:
    const eng::ecs::Context* _colonists;
    const eng::ecs::Context* _bear;
};

} // namespace game
