#pragma once
// The location's day schedule: which phase of the colonists' day holds at each minute. The first
// phase whose range holds the minute counts; together the phases cover the whole day.
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/foundation/contracts/MainSchedulePhaseTypes.h"
#include "game/foundation/contracts/MinuteRange.h"

namespace game {

struct MainSchedulePhaseConfig : MinuteRange {
    MainSchedulePhaseTypes phase = MainSchedulePhaseTypes::None;
};

// Designer asset.
struct MainScheduleConfigSO {
    std::vector<MainSchedulePhaseConfig> phases;
};

} // namespace game

template <> struct eng::json::Codec<game::MainSchedulePhaseConfig> {
    using T = game::MainSchedulePhaseConfig;
    static constexpr auto Fields = std::make_tuple(
        Field("minuteStart", &T::minuteStart), Field("minuteEnd", &T::minuteEnd), Field("phase", &T::phase));
};

template <> struct eng::json::Codec<game::MainScheduleConfigSO> {
    static constexpr auto Fields = std::make_tuple(Field("phases", &game::MainScheduleConfigSO::phases));
};
