#pragma once
// The outdoor temperature over the day for each burn mode of the furnace, calm and windy, in
// degrees Celsius. The first entry whose range holds the minute counts.
#include <tuple>
#include <vector>

#include "engine/json/Codec.h"
#include "game/foundation/contracts/FurnaceMode.h"
#include "game/foundation/contracts/MinuteRange.h"

namespace game {

struct TemperatureConfig : MinuteRange {
    float t0 = 0;  // furnace None
    float t1 = 0;  // Mode1
    float t2 = 0;  // Mode2
    float t0w = 0; // the same with wind
    float t1w = 0;
    float t2w = 0;

    // Any mode other than Mode1 and Mode2 reads as None.
    [[nodiscard]] float GetTemperature(FurnaceMode burnMode, bool hasWind) const {
        switch (burnMode) {
        case FurnaceMode::Mode1:
            return hasWind ? t1w : t1;
        case FurnaceMode::Mode2:
            return hasWind ? t2w : t2;
        default:
            return hasWind ? t0w : t0;
        }
    }
};

// Designer asset.
struct TemperatureConfigSO {
    std::vector<TemperatureConfig> temperatures;
};

// Designer asset kept from an earlier temperature model; it has no settings.
struct DailyTemperatureConfig {
    struct Config {};
};

} // namespace game

template <> struct eng::json::Codec<game::TemperatureConfig> {
    using T = game::TemperatureConfig;
    static constexpr auto Fields =
        std::make_tuple(Field("minuteStart", &T::minuteStart), Field("minuteEnd", &T::minuteEnd),
                        Field("t0", &T::t0), Field("t1", &T::t1), Field("t2", &T::t2), Field("t0w", &T::t0w),
                        Field("t1w", &T::t1w), Field("t2w", &T::t2w));
};

template <> struct eng::json::Codec<game::TemperatureConfigSO> {
    static constexpr auto Fields =
        std::make_tuple(Field("temperatures", &game::TemperatureConfigSO::temperatures));
};

template <> struct eng::json::Codec<game::DailyTemperatureConfig> {
    static constexpr auto Fields = std::make_tuple();
};
