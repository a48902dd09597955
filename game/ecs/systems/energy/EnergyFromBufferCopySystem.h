#pragma once
// Publishes the location's energy: every frame the energy buffers (the resource buffers of
// EnergyResource) are summed, and each location entity gets the total as its LocationEnergy and,
// when it has an energy service, hands it the total and the maximum.
//
// The maximum is the capacity (MaxResourcesCount) of the last energy buffer in group order that has
// one; it is published only when above 0, else -1 (no maximum). Both are handed over every frame,
// changed or not; the service's values tell their watchers only of changes. A location without an
// energy buffer publishes 0 and -1. A buffer without a count adds nothing.
#include <string_view>
#include <vector>

#include "engine/ecs/Group.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"

namespace game {

class EnergyFromBufferCopySystem final : public BufferedExecuteSystem<LocationEntity> {
public:
    static constexpr std::string_view EnergyResource = "gr_energy.global";

    explicit EnergyFromBufferCopySystem(Contexts& contexts);

    void Execute() override;
    void TearDown() override;

private:
    eng::ecs::TypedGroup<ResourcesBufferEntity>& _resourceBuffers;
    eng::ecs::TypedGroup<LocationEntity>& _locations;
    std::vector<ResourcesBufferEntity*> _buffers;
};

} // namespace game
