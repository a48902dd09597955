#pragma once
// A manufacturer's processors follow its work configuration: one processor per output, in output
// order, each carrying the manufacturer's key, id and work flag; they are renamed with it and
// flagged for destruction with it.
//
// - ApplyWorkConfigSystem: a new ActualWorkConfig becomes the ManufactureResourcesInfo in force
//   (sharing the configuration's lists) and is removed.
// - CreateManufactureProcessorSystem: when the resources information is set, processors are made
//   (appended) or dropped from the end (flagged Destroy) until there is one per output; those that
//   stay keep their state. A manufacturer without a processor list gets none.
// - UpdateWorldIdManufactureProcessorSystem: a new manufacturer key is copied to its processors.
// - DestroyManufactureProcessorSystem: a manufacturer flagged Destroy flags all its processors and
//   empties its list, so the destroy system takes them in the same frame.
//
// A manufacturer may have any number of processors; they share its key (GetEntitiesWithKey gives
// them all) and are found through its ResourceProcessorLink list.
#include <vector>

#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/contexts/ResourceProcessorContext.h"
#include "game/ecs/extensions/GroupReactiveSystem.h"

namespace game {

class ApplyWorkConfigSystem final : public GroupReactiveSystem<ResourceManufacturerEntity> {
public:
    explicit ApplyWorkConfigSystem(Contexts& contexts);

protected:
    [[nodiscard]] bool Filter(ResourceManufacturerEntity& manufacturer) override;
    void Execute(const std::vector<ResourceManufacturerEntity*>& manufacturers) override;
};

class CreateManufactureProcessorSystem final : public GroupReactiveSystem<ResourceManufacturerEntity> {
public:
    explicit CreateManufactureProcessorSystem(Contexts& contexts);

protected:
    [[nodiscard]] bool Filter(ResourceManufacturerEntity& manufacturer) override;
    void Execute(const std::vector<ResourceManufacturerEntity*>& manufacturers) override;

private:
    ResourceProcessorContext& _processors;
};

class UpdateWorldIdManufactureProcessorSystem final : public GroupReactiveSystem<ResourceManufacturerEntity> {
public:
    explicit UpdateWorldIdManufactureProcessorSystem(Contexts& contexts);

protected:
    [[nodiscard]] bool Filter(ResourceManufacturerEntity& manufacturer) override;
    void Execute(const std::vector<ResourceManufacturerEntity*>& manufacturers) override;
};

class DestroyManufactureProcessorSystem final : public GroupReactiveSystem<ResourceManufacturerEntity> {
public:
    explicit DestroyManufactureProcessorSystem(Contexts& contexts);

protected:
    [[nodiscard]] bool Filter(ResourceManufacturerEntity& manufacturer) override;
    void Execute(const std::vector<ResourceManufacturerEntity*>& manufacturers) override;
};

// The manufacturer's processors that are still alive, in output order.
template <class F> void ForEachProcessor(ResourceManufacturerEntity& manufacturer, F&& visit) {
    if (!manufacturer.Has<ResourceProcessorLinkComponent>()) return;
    for (ResourceProcessorEntity* processor : manufacturer.Get<ResourceProcessorLinkComponent>().Value)
        if (processor && processor->IsEnabled()) visit(*processor);
}

} // namespace game
