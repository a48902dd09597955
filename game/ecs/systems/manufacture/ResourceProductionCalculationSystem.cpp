/*
 * Works out a net rate for each configured buffer and writes it to the buffer's entity. Execute
 * collects the visible manufacturers once, warns about working ones without a positive duration,
 * then goes through the same collection again for every buffer, leaving the arithmetic to the
 * static ManufacturerRate. Until Construct has supplied a configuration, Execute does nothing. The
 * set of buildings already warned about lasts from frame to frame until TearDown.
 */
#include "game/ecs/systems/manufacture/ResourceProductionCalculationSystem.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/systems/manufacture/ProductionRate.h"
#include "game/foundation/contracts/ActualResourceProcessConfig.h"
#include "game/foundation/contracts/ResourcesBufferContainer.h"

namespace game {

ResourceProductionCalculationSystem::ResourceProductionCalculationSystem(Contexts& contexts)
    : _contexts(contexts),
      _manufacturers(ResourceManufacturerContextOf(contexts).GetGroup(ResourceManufacturerMatcher::AllOf(
          ResourceManufacturerMatcher::Visible(), ResourceManufacturerMatcher::ManufactureResourcesInfo()))) {
}

void ResourceProductionCalculationSystem::Construct(std::shared_ptr<const LocationConfig> config) {
    _config = std::move(config);
}

// Outputs are scaled by the affector, inputs are not. With a factor of 2, a 6 s cycle, 3 units out
// to this buffer and 3 units in from it, the result is 2 x 3/6 - 3/6 = 0.5 per second.
float ResourceProductionCalculationSystem::ManufacturerRate(const ResourceManufacturerEntity& manufacturer,
                                                            std::string_view bufferKey,
                                                            std::string_view resourceId) {
    if (!manufacturer.Has<ManufactureResourcesInfoComponent>()) return 0;
    const ManufactureResourcesInfoComponent& info = manufacturer.Get<ManufactureResourcesInfoComponent>();
    const float factor = manufacturer.Has<ManufacturerCountAffector>()
                             ? manufacturer.Get<ManufacturerCountAffector>().Value
                             : 1.0f;
    // Summed rather than assigned, as several outputs and inputs of one manufacturer may touch the
    // same buffer.
    float rate = 0;
    if (info.OutResources)
        for (const ResourceOutInfo& output : *info.OutResources)
            if (output.BufferKey == bufferKey)
                rate +=
                    factor * RatePerSecond(static_cast<float>(output.ResourcesCount), info.ExecuteDuration);
    if (info.InResources)
        for (const ResourceInInfo& input : *info.InResources) {
            // A draw by resource is not split: 4 units over 2 s lower each buffer of that resource
            // by the full 2 per second.
            const bool draws = input.SpecificResourceSource ? input.SpecificResourceBufferKey == bufferKey
                                                            : input.ResourceKey == resourceId;
            if (draws) rate -= RatePerSecond(static_cast<float>(input.ResourcesCount), info.ExecuteDuration);
        }
    return rate;
}

void ResourceProductionCalculationSystem::Execute() {
    if (!_config) return;
    const ResourcesBufferContainer* buffers = _config->ResourcesBufferContainer();
    if (!buffers) return;
    _manufacturers.GetEntities(Buffer);
    // Written as a negated comparison so that NaN is caught along with zero and negative
    // durations, matching the test in RatePerSecond.
    for (const ResourceManufacturerEntity* manufacturer : Buffer)
        if (manufacturer->Is<WorkComponent>() &&
            !(manufacturer->Get<ManufactureResourcesInfoComponent>().ExecuteDuration > 0))
            WarnOnce(*manufacturer);

    for (const BufferResourceInfo& entry : buffers->items) {
        if (entry.key.empty()) continue;
        ResourcesBufferEntity* buffer =
            GetEntityWithResourcesBufferKey(ResourcesBufferContextOf(_contexts), entry.key);
        // A skipped buffer keeps whatever rate it had.
        if (!buffer || !buffer->Has<ResourceKeyComponent>()) continue;
        const std::string& resourceId = buffer->Get<ResourceKeyComponent>().ResourceId;
        float rate = 0;
        for (const ResourceManufacturerEntity* manufacturer : Buffer)
            if (manufacturer->Is<WorkComponent>())
                rate += ManufacturerRate(*manufacturer, entry.key, resourceId);
        // Written even when the sum is 0, so a buffer whose manufacturers have stopped does not
        // keep its old rate.
        buffer->Replace<ResourceProductionPerSecondComponent>(rate);
    }
}

void ResourceProductionCalculationSystem::TearDown() {
    BufferedExecuteSystem::TearDown();
    // Forgetting the buildings lets each one warn again if the system runs afterwards.
    _warned.clear();
}

void ResourceProductionCalculationSystem::WarnOnce(const ResourceManufacturerEntity& manufacturer) {
    const std::string key =
        manufacturer.Has<KeyComponent>() ? manufacturer.Get<KeyComponent>().Value : std::string();
    // Manufacturers with the same build reference share one warning; without a reference the
    // manufacturer's own key stands in.
    const std::string building =
        manufacturer.Has<BuildReferenceComponent>() ? manufacturer.Get<BuildReferenceComponent>().Key : key;
    if (!_warned.insert(building).second) return;
    eng::Log::Warning(NoDurationWarning, key, building,
                      manufacturer.Get<ManufactureResourcesInfoComponent>().ExecuteDuration);
}

} // namespace game
