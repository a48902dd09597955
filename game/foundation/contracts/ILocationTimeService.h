#pragma once
// The location's in-game clock as the clock system publishes it; the day schedule, the time
// indicator and the colonists read it. It holds the smallest date until the first publication.
#include "engine/core/DateTime.h"
#include "game/foundation/contracts/ISimpleProvider.h"

namespace game {

class ILocationTimeService : public virtual ISimpleProvider<eng::DateTime> {};

} // namespace game
