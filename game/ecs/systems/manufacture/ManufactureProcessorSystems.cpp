/*
 * Keeps the processors linked to a manufacturer in step with its outputs, key and Destroy flag.
 * The systems never call each other: they work through the manufacturer's components, so a new
 * configuration first becomes resources information, and that in turn sizes the processor list.
 * The list in ResourceProcessorLinkComponent is the state they share, and its order matters,
 * because position i belongs to output i. Later key changes and destruction reach the processors
 * through the same list.
 */
#include "game/ecs/systems/manufacture/ManufactureProcessorSystems.h"

#include <memory>
#include <utility>

#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/contexts/ResourceProcessorContext.h"
#include "game/foundation/contracts/ActualResourceProcessConfig.h"

namespace game {

using Lookup = ResourceManufacturerComponentsLookup;

ApplyWorkConfigSystem::ApplyWorkConfigSystem(Contexts& contexts)
    : GroupReactiveSystem(ResourceManufacturerContextOf(contexts), {AllOf({Lookup::ActualWorkConfig})}) {}

bool ApplyWorkConfigSystem::Filter(ResourceManufacturerEntity& manufacturer) {
    return manufacturer.Has<ActualWorkConfigComponent>();
}

void ApplyWorkConfigSystem::Execute(const std::vector<ResourceManufacturerEntity*>& manufacturers) {
    for (ResourceManufacturerEntity* manufacturer : manufacturers) {
        // Held by value, so the configuration outlives the removal of its component at the end of
        // the loop body.
        const std::shared_ptr<const ActualResourceProcessConfig> config =
            manufacturer->Get<ActualWorkConfigComponent>().Value;
        // A null configuration leaves the resources information in force as it was.
        if (config) {
            // Aliasing pointers: the component shares the configuration's own lists.
            manufacturer->Replace<ManufactureResourcesInfoComponent>(
                std::shared_ptr<const std::vector<ResourceInInfo>>(config, &config->neededResource),
                std::shared_ptr<const std::vector<ResourceOutInfo>>(config, &config->outResource),
                config->processTime);
        }
        // Removed in both cases, so one request is applied once; Filter turns away a manufacturer
        // that no longer has it.
        manufacturer->Remove<ActualWorkConfigComponent>();
    }
}

CreateManufactureProcessorSystem::CreateManufactureProcessorSystem(Contexts& contexts)
    : GroupReactiveSystem(ResourceManufacturerContextOf(contexts),
                          {AllOf({Lookup::ManufactureResourcesInfo})}),
      _processors(ResourceProcessorContextOf(contexts)) {}

bool CreateManufactureProcessorSystem::Filter(ResourceManufacturerEntity& manufacturer) {
    // Execute reads both components without checking, so both must be present here.
    return manufacturer.Has<ResourceProcessorLinkComponent>() &&
           manufacturer.Has<ManufactureResourcesInfoComponent>();
}

void CreateManufactureProcessorSystem::Execute(
    const std::vector<ResourceManufacturerEntity*>& manufacturers) {
    for (ResourceManufacturerEntity* manufacturer : manufacturers) {
        const auto& outputs = manufacturer->Get<ManufactureResourcesInfoComponent>().OutResources;
        // A null output list counts as no outputs, which drops all the processors.
        const size_t wanted = outputs ? outputs->size() : 0;
        // A copy is edited and written back in one Replace, so the component never holds a
        // half-sized list.
        std::vector<ResourceProcessorEntity*> links =
            manufacturer->Get<ResourceProcessorLinkComponent>().Value;
        // Only the counts are compared: going from two outputs to two different ones keeps both
        // processors and leaves the component untouched.
        if (links.size() == wanted) continue;
        while (links.size() < wanted) {
            ResourceProcessorEntity* processor = _processors.CreateEntity();
            links.push_back(processor);
            processor->Set<WorkComponent>(manufacturer->Is<WorkComponent>());
            // A manufacturer may have no key yet; its processors are then renamed once it gets
            // one.
            processor->Replace<KeyComponent>(
                manufacturer->Has<KeyComponent>() ? manufacturer->Get<KeyComponent>().Value : std::string());
            // The id is read without a check, so the manufacturer must already have its
            // IdComponent.
            processor->Replace<ManufacturerSourceComponent>(manufacturer->Get<IdComponent>().Value);
        }
        // Dropping from the end keeps the other positions matched to their outputs: from three to
        // one, positions 2 and 1 go and 0 stays.
        while (links.size() > wanted) {
            // A null or disabled link is just taken off the list, with nothing to flag.
            if (ResourceProcessorEntity* last = links.back(); last && last->IsEnabled())
                last->Set<DestroyComponent>(true);
            links.pop_back();
        }
        manufacturer->Replace<ResourceProcessorLinkComponent>(std::move(links));
    }
}

UpdateWorldIdManufactureProcessorSystem::UpdateWorldIdManufactureProcessorSystem(Contexts& contexts)
    : GroupReactiveSystem(ResourceManufacturerContextOf(contexts), {AllOf({Lookup::Key})}) {}

bool UpdateWorldIdManufactureProcessorSystem::Filter(ResourceManufacturerEntity& manufacturer) {
    return manufacturer.Has<KeyComponent>();
}

void UpdateWorldIdManufactureProcessorSystem::Execute(
    const std::vector<ResourceManufacturerEntity*>& manufacturers) {
    for (ResourceManufacturerEntity* manufacturer : manufacturers) {
        const std::string key = manufacturer->Get<KeyComponent>().Value;
        ForEachProcessor(*manufacturer,
                         [&](ResourceProcessorEntity& processor) { processor.Replace<KeyComponent>(key); });
    }
}

DestroyManufactureProcessorSystem::DestroyManufactureProcessorSystem(Contexts& contexts)
    : GroupReactiveSystem(ResourceManufacturerContextOf(contexts), {AllOf({Lookup::Destroy})}) {}

bool DestroyManufactureProcessorSystem::Filter(ResourceManufacturerEntity& manufacturer) {
    return manufacturer.Is<DestroyComponent>() && manufacturer.Has<ResourceProcessorLinkComponent>();
}

void DestroyManufactureProcessorSystem::Execute(
    const std::vector<ResourceManufacturerEntity*>& manufacturers) {
    for (ResourceManufacturerEntity* manufacturer : manufacturers) {
        // The flags must be set before the list is emptied, since ForEachProcessor finds the
        // processors through it.
        ForEachProcessor(*manufacturer,
                         [](ResourceProcessorEntity& processor) { processor.Set<DestroyComponent>(true); });
        manufacturer->Replace<ResourceProcessorLinkComponent>(std::vector<ResourceProcessorEntity*>());
    }
}

} // namespace game
