#pragma once
// The location's clock (ILocationTimeService), set by the clock system each frame.
#include "engine/core/DateTime.h"
#include "game/ecs/systems/time/SimpleProvider.h"
#include "game/foundation/contracts/ILocationTimeService.h"

namespace game {

class LocationTimeService final : public SimpleProvider<eng::DateTime>, public ILocationTimeService {
public:
    LocationTimeService() : SimpleProvider<eng::DateTime>(eng::DateTime::MinValue()) {}
};

} // namespace game
