#pragma once
// Advances the location's in-game clock by the frame's real time and publishes the new time.
//
// Every frame, for each location entity that has CurrentTime, DayDuration and the TickTime flag: a
// frame of dt real seconds (dt > 0) adds dt / DayDuration.Seconds x 24 in-game hours, worked out in
// single precision and added as whole milliseconds (rounded half away from zero); the new time
// replaces CurrentTime and is handed to the location time service. A frame of 0 or less (paused)
// changes and publishes nothing. With a day of 600 s, one real second is 144 in-game seconds.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/ecs/Group.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"
#include "game/foundation/contracts/IDeltaTimeProvider.h"
#include "game/foundation/contracts/ILocationTimeService.h"

namespace game {

class TickDayTimeSystem final : public BufferedExecuteSystem<LocationEntity> {
public:
    using InjectMethod = eng::di::Deps<IDeltaTimeProvider, ILocationTimeService>;

    explicit TickDayTimeSystem(Contexts& contexts);
    void Construct(std::shared_ptr<IDeltaTimeProvider> deltaTime,
                   std::shared_ptr<ILocationTimeService> locationTimeService);

    void Execute() override;

private:
    eng::ecs::TypedGroup<LocationEntity>& _locations;
    std::shared_ptr<IDeltaTimeProvider> _deltaTime;
    std::shared_ptr<ILocationTimeService> _locationTimeService;
};

} // namespace game
