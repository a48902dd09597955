#pragma once
// The root of a location's entity world, one per loaded location scene: it owns the sixteen
// contexts, numbers new entities, holds the root feature of the simulation and runs it once per
// frame, and takes the world down when the location is left.
//
// Bound by the location container as a single under its contract and its two roles, with the
// container itself as the argument (the features inject their systems from it):
//     c.Bind<EcsContext>().As<IEcsContext, eng::di::IInitializable, eng::rx::IDisposable>()
//         .AsSingle().WithArguments(&c);
//
// - Ids: one counter for the whole world, starting at 1 with every EcsContext (so with every load of
//   a location) and never saved. An entity created in Agent, Colonists, ColonistsStats, Bear,
//   Building, Location, ResourceManufacturer, ResourceProcessor or Thing gets the next id from
//   inside its context's create call, so it has its Id (and its place in the "Id" index) before
//   its creator adds anything. Entities of the other contexts get none.
// - Frames: the root feature runs from the engine's every-frame stream, subscribed at construction;
//   until Initialize has added the simulation features, frames run nothing. Nothing is caught: an
//   exception thrown by a system leaves that frame's run at that point.
// - Dispose: TakingDown is raised; the frame runs stop; the entities of Agent, Bed, Colonists, Bear,
// Building, Location,
//   ResourceManufacturer, ResourceProcessor and Thing are flagged for destruction and a fresh
//   destroy system runs once (so the location entity stays, flagged); the reactive systems are
//   deactivated and cleared, the systems cleaned up and torn down; the device storage is flushed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/di/Container.h"
#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/ecs/Systems.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/storage/KeyValueStorage.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/extensions/DiFeature.h"

namespace game {

class EcsContext final : public IEcsContext, public eng::di::IInitializable, public eng::rx::IDisposable {
public:
    using Inject = eng::di::Deps<eng::KeyValueStorage>;

    // Creates the contexts, starts numbering their entities and subscribes the frame runs. The
    // container may be null only where no system needs injection (tests, benchmarks).
    EcsContext(std::shared_ptr<eng::KeyValueStorage> storage, eng::di::Container* container);
    ~EcsContext() override;
    EcsContext(const EcsContext&) = delete;
    EcsContext& operator=(const EcsContext&) = delete;

    [[nodiscard]] ::game::Contexts& Contexts() override { return *_contexts; }

    // Adds the simulation features and then the destroy system to the root feature; runs nothing.
    void Initialize() override;
    // The root feature's order as "Feature/System" names, the destroy system last ("DestroySystem");
    // empty until Initialize.
    [[nodiscard]] std::vector<std::string> SystemOrder() const;
    // Runs the root feature once (what each frame does).
    void OnTick();
    // Takes the world down (see above); a second call does nothing.
    void Dispose() override;

private:
    template <class C> void AssignIdsIn(C& context);
    template <class F> void AddFeature(std::unique_ptr<F> feature);
    template <class C> static void FlagForDestruction(C& context);

    std::shared_ptr<eng::KeyValueStorage> _storage;
    eng::di::Container* _container;
    // Declared before what watches them, so the watchers go first.
    std::unique_ptr<::game::Contexts> _contexts;
    std::vector<eng::Connection> _idAssigners;
    std::unique_ptr<eng::ecs::Feature> _systems;
    std::vector<const DiFeature*> _features;
    int64_t _id = 0;
    bool _initialized = false;
    bool _disposed = false;
    eng::rx::CompositeDisposable _disposable;
};

} // namespace game
