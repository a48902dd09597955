#pragma once
// The resource processors of the manufacturers whose marks the interface shows (the ready list that
// the simulation keeps), in step with that list. A processor made for a manufacturer that is already
// in the list joins at once, and one that goes away leaves.
#include <cstdint>
#include <memory>

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveCollection.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/LocationServiceContracts.h"

namespace game {

class ResourceProcessorEntity;

class IResourceProcessorsProvider {
public:
    virtual ~IResourceProcessorsProvider() = default;
    [[nodiscard]] virtual const eng::rx::ReactiveCollection<ResourceProcessorEntity*>&
    ProcessorEntities() const = 0;
};

class ResourceProcessorsProvider final : public IResourceProcessorsProvider,
                                         public eng::di::IInitializable,
                                         public eng::rx::IDisposable {
public:
    using Inject = eng::di::Deps<IEcsContext, IReadyToProcessManufactures>;
    ResourceProcessorsProvider(std::shared_ptr<IEcsContext> ecsContext,
                               std::shared_ptr<IReadyToProcessManufactures> readyToProcessManufactures);
    ~ResourceProcessorsProvider() override { Dispose(); }

    [[nodiscard]] const eng::rx::ReactiveCollection<ResourceProcessorEntity*>&
    ProcessorEntities() const override {
        return _entities;
    }
    void Initialize() override;
    void Dispose() override;

    // Appends every processor of the manufacturer.
    void ProcessAdd(int64_t manufactureID);
    // Removes the first occurrence of every processor of the manufacturer.
    void ProcessRemove(int64_t manufactureID);

private:
    void OnProcessorAdded(ResourceProcessorEntity& processor);
    void OnProcessorRemoved(ResourceProcessorEntity& processor);

    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<IReadyToProcessManufactures> _readyToProcessManufactures;
    eng::rx::ReactiveCollection<ResourceProcessorEntity*> _entities;
    eng::rx::CompositeDisposable _disposable;
    eng::Connection _processorAdded;
    eng::Connection _processorRemoved;
};

} // namespace game
