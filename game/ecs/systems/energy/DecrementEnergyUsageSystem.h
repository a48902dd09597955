#pragma once
// Settles the energy the boards spent since the last frame: the pending decrement of the location's
// energy service is taken out of the energy buffers, then cleared.
//
// Once per frame, when the location entity has an energy service that offers the decrement role and
// the pending decrement is above 0: the energy buffers (the resource buffers of EnergyResource) are
// visited in group order, each giving what it holds until the decrement is covered; every energy
// buffer has its count replaced, changed or not. The decrement is then reset, so whatever exceeded
// the energy held is dropped and no buffer goes below 0. Without a location entity, an energy
// service or its decrement role, or with nothing pending, nothing happens and the pending decrement
// stays. A buffer without a count holds nothing and is passed over.
#include <string_view>
#include <vector>

#include "engine/ecs/Group.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/contexts/ResourcesBufferContext.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"

namespace game {

class DecrementEnergyUsageSystem final : public BufferedExecuteSystem<LocationEntity> {
public:
    static constexpr std::string_view EnergyResource = "gr_energy.global";

    explicit DecrementEnergyUsageSystem(Contexts& contexts);

    void Execute() override;
    void TearDown() override;

private:
    LocationContext& _location;
    eng::ecs::TypedGroup<ResourcesBufferEntity>& _resourceBuffers;
    std::vector<ResourcesBufferEntity*> _buffers;
};

} // namespace game
