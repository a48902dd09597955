#pragma once
// When a workshop works, for the workshops' schedule handlers in the location scene.
#include <tuple>

#include "engine/json/Codec.h"
#include "game/foundation/contracts/MinuteRange.h"

namespace game {

// Base of the workshop schedules (designer assets).
class ManufactureScheduleConfigBaseSO {
public:
    virtual ~ManufactureScheduleConfigBaseSO() = default;
};

// Works within one range of the day, playing one of the workers' work animations.
class SimpleManufactureScheduleConfigSO final : public ManufactureScheduleConfigBaseSO, public MinuteRange {
public:
    [[nodiscard]] int MinuteStart() const { return minuteStart; }
    [[nodiscard]] int MinuteEnd() const { return minuteEnd; }
    [[nodiscard]] int AnimationIndex() const { return animationIndex; }

    int animationIndex = 0;
};

} // namespace game

template <> struct eng::json::Codec<game::SimpleManufactureScheduleConfigSO> {
    using T = game::SimpleManufactureScheduleConfigSO;
    static constexpr auto Fields =
        std::make_tuple(Field("minuteStart", &T::minuteStart), Field("minuteEnd", &T::minuteEnd),
                        Field("animationIndex", &T::animationIndex));
};
