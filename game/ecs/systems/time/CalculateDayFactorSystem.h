#pragma once
// The time of day as a fraction of the day (0 at midnight, towards 1 before the next), which the
// day lights follow.
//
// Every frame, for each location entity that has CurrentTime and its lights linked (both
// LocationLightsProvider and LocationLightConfigs): LocationFactor is replaced with the hours since
// that day's midnight / 24, also when unchanged and also while the clock stands still. A location
// whose lights are not linked yet keeps the factor it had (or none).
#include "engine/ecs/Group.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"

namespace game {

class CalculateDayFactorSystem final : public BufferedExecuteSystem<LocationEntity> {
public:
    explicit CalculateDayFactorSystem(Contexts& contexts);

    void Execute() override;

private:
    eng::ecs::TypedGroup<LocationEntity>& _locations;
};

} // namespace game
