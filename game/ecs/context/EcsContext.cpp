/*
 * Numbers new entities, assembles the simulation from its features, runs it every frame and takes
 * it down again. The constructor attaches the id listeners before a caller can create an entity,
 * then subscribes the frame runs to a root feature that is still empty. Initialize fills that
 * feature in a fixed order, and from then on the frame stream and OnTick both execute the same
 * root feature. Dispose stops the frames first, then destroys entities, tears down the systems and
 * saves the storage.
 */
#include "game/ecs/context/EcsContext.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/rx/Sources.h"
#include "game/ecs/context/SimulationFeatures.h"
#include "game/ecs/systems/DestroySystem.h"

namespace game {

template <class C> void EcsContext::AssignIdsIn(C& context) {
    using E = typename C::EntityType;
    // The connection is kept in a member because the listener captures this and must not outlive
    // the context.
    _idAssigners.push_back(
        context.OnEntityCreated.Connect([this](eng::ecs::Context&, eng::ecs::Entity& entity) {
            // Decided at compile time, so the counter moves only for entities that can hold an id:
            // creating an agent, a bed and a colonist gives 1, no id and 2.
            if constexpr (E::Components::template Contains<IdComponent>)
                static_cast<E&>(entity).template Add<IdComponent>(++_id);
            else
                (void)entity, (void)this;
        }));
}

// Only sets the flag; the entities stay in their context until a destroy system runs. Disabled
// entities are skipped.
template <class C> void EcsContext::FlagForDestruction(C& context) {
    for (auto* entity : context.GetEntities())
        if (entity->IsEnabled()) entity->template Set<DestroyComponent>(true);
}

EcsContext::EcsContext(std::shared_ptr<eng::KeyValueStorage> storage, eng::di::Container* container)
    : _storage(std::move(storage)), _container(container), _contexts(std::make_unique<::game::Contexts>()) {
    // The twelve contexts listened to; an entity gets an id only where its context has IdComponent.
    AssignIdsIn(_contexts->agent);
    AssignIdsIn(_contexts->bed);
    AssignIdsIn(_contexts->colonists);
    AssignIdsIn(_contexts->colonistsStats);
    AssignIdsIn(_contexts->colonistsAffectors);
    AssignIdsIn(_contexts->colonistsStatus);
    AssignIdsIn(_contexts->bear);
    AssignIdsIn(_contexts->building);
    AssignIdsIn(_contexts->location);
    AssignIdsIn(_contexts->resourceManufacturer);
    AssignIdsIn(_contexts->resourceProcessor);
    AssignIdsIn(_contexts->thing);
    _systems = std::make_unique<eng::ecs::Feature>();
    // The root feature must exist before this subscription, since the callback dereferences it on
    // every update.
    eng::rx::EveryUpdate().Subscribe([this](int64_t) { _systems->Execute(); }).AddTo(_disposable);
}

// Does not call Dispose, so the teardown and the storage save happen only if the owner disposes
// the context.
EcsContext::~EcsContext() = default;

// The raw pointer is taken before the move empties the unique_ptr. The root feature owns the
// feature; _features only observes it, in the same order, for SystemOrder.
template <class F> void EcsContext::AddFeature(std::unique_ptr<F> feature) {
    _features.push_back(feature.get());
    _systems->Add(std::move(feature));
}

void EcsContext::Initialize() {
    // A second pass would add every feature again and run each system twice per frame.
    if (_initialized) {
        eng::Log::Error("EcsContext.Initialize: the simulation is already set up");
        return;
    }
    _initialized = true;
    ::game::Contexts& contexts = *_contexts;
    AddFeature(std::make_unique<TaskRequestFeature>(contexts, _container));
    AddFeature(std::make_unique<UpgradeProcessingFeature>(contexts, _container));
    AddFeature(std::make_unique<TimeCalculationFeature>(contexts, _container));
    AddFeature(std::make_unique<CalculateLocationStarsFeature>(contexts, _container));
    AddFeature(std::make_unique<TemperatureCalculationFeature>(contexts, _container));
    AddFeature(std::make_unique<LocationLightFeature>(contexts, _container));
    AddFeature(std::make_unique<LocationEnergyFeature>(contexts, _container));
    AddFeature(std::make_unique<BuildingFeatures>(contexts, _container));
    AddFeature(std::make_unique<HostelVisibilityFeature>(contexts, _container));
    AddFeature(std::make_unique<UpgradeBuildingStateFeature>(contexts, _container));
    AddFeature(std::make_unique<Qwe>(contexts, _container));
    AddFeature(std::make_unique<ManufactureFeatures>(contexts, _container));
    AddFeature(std::make_unique<ManufactureViewFeature>(contexts, _container));
    AddFeature(std::make_unique<ElementsVisibilityFeature>(contexts, _container));
    AddFeature(std::make_unique<GameResourceGenerationFeature>(contexts, _container));
    AddFeature(std::make_unique<AgentFeatures>(contexts, _container));
    AddFeature(std::make_unique<ColonistFeatures>(contexts, _container));
    AddFeature(std::make_unique<ColonistStatsFeature>(contexts, _container));
    AddFeature(std::make_unique<ColonistAffectorFeature>(contexts, _container));
    AddFeature(std::make_unique<ColonistStatusFeature>(contexts, _container));
    AddFeature(std::make_unique<BearFeatures>(contexts, _container));
    AddFeature(std::make_unique<PreDestroyManufactureFeatures>(contexts, _container));
    // Added last so that every feature still sees the entities flagged during the frame. It is not
    // a DiFeature, so it bypasses AddFeature and SystemOrder appends its name by hand.
    _systems->Add(std::make_unique<DestroySystem>(contexts));
}

std::vector<std::string> EcsContext::SystemOrder() const {
    std::vector<std::string> order;
    for (const DiFeature* feature : _features)
        for (const std::string& system : feature->SystemNames())
            order.push_back(feature->Name() + "/" + system);
    if (_initialized) order.emplace_back("DestroySystem");
    return order;
}

void EcsContext::OnTick() { _systems->Execute(); }

void EcsContext::Dispose() {
    if (_disposed) return;
    // Set before any work, so a TakingDown listener that calls Dispose again returns at once.
    _disposed = true;
    RaiseTakingDown();
    _disposable.Clear();

    // A separate instance lets the flagged entities be processed without running the rest of the
    // simulation once more.
    DestroySystem destroy(*_contexts);
    FlagForDestruction(_contexts->agent);
    FlagForDestruction(_contexts->bed);
    FlagForDestruction(_contexts->colonists);
    FlagForDestruction(_contexts->bear);
    FlagForDestruction(_contexts->building);
    FlagForDestruction(_contexts->location);
    FlagForDestruction(_contexts->resourceManufacturer);
    FlagForDestruction(_contexts->resourceProcessor);
    FlagForDestruction(_contexts->thing);
    destroy.Execute();

    _systems->DeactivateReactiveSystems();
    _systems->ClearReactiveSystems();
    _systems->Cleanup();
    _systems->TearDown();
    // Comes last so that values put into the storage during the steps above are included; the
    // storage may be null.
    if (_storage) _storage->Save();
}

} // namespace game
