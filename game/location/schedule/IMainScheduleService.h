#pragma once
// The phase of the colonists' day (work, eat, sleep...) that the location's clock is in.
#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/contracts/MainSchedulePhaseTypes.h"

namespace game {

class IMainScheduleService {
public:
    virtual ~IMainScheduleService() = default;
    // The phase now: the current value on subscribe, then each change of phase.
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<MainSchedulePhaseTypes>&
    CurrentPhaseType() const = 0;
    // The minute of the day (1..1440) at which the next phase starts; 0 without a schedule.
    [[nodiscard]] virtual int GetNextPhaseTime() = 0;
};

} // namespace game
