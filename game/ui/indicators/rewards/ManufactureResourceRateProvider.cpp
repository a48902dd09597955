/*
 * Works out how fast the shown manufacturers fill a resource. The first pass gathers the keys of
 * the buffers holding the resource, the second matches the manufacturers' outputs against those
 * keys. Nothing is kept between calls, so each result follows the entities as they stand.
 */
#include "game/ui/indicators/rewards/ManufactureResourceRateProvider.h"

#include <set>
#include <string>

#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/ResourceManufacturerContext.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/ActualResourceProcessConfig.h"

namespace game {

float ManufactureResourceRateProvider::ResourceRate(const std::string& resourceKey) const {
    Contexts& contexts = _ecsContext->Contexts();
    std::set<std::string> bufferKeys;
    for (ResourcesBufferEntity* buffer :
         GetEntitiesWithResourceKey(ResourcesBufferContextOf(contexts), resourceKey))
        if (buffer->Has<ResourcesBufferKey>()) bufferKeys.insert(buffer->Get<ResourcesBufferKey>().Value);
    if (bufferKeys.empty()) return 0;

    auto& manufacturers = ResourceManufacturerContextOf(contexts).GetGroup(ResourceManufacturerMatcher::AllOf(
        ResourceManufacturerMatcher::Visible(), ResourceManufacturerMatcher::ManufactureResourcesInfo()));
    float rate = 0;
    for (ResourceManufacturerEntity* manufacturer : manufacturers.GetEntities()) {
        const auto& info = manufacturer->Get<ManufactureResourcesInfoComponent>();
        // A manufacturer without an output list adds nothing.
        if (!info.OutResources) continue;
        // An output of 60 with a duration of 30 adds 60 / 30 * 60 = 120, and outputs into several
        // buffers of the resource add up.
        for (const ResourceOutInfo& out : *info.OutResources)
            if (bufferKeys.contains(out.BufferKey))
                rate += static_cast<float>(out.ResourcesCount / info.ExecuteDuration * 60);
    }
    return rate;
}

} // namespace game
