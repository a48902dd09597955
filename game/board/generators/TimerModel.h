#pragma once
// The saved form of the generator timers of one location: one model per board that has had a live
// timer, all in one storage entry ("Location_Timer_" + location id):
//
//   {"Timers": [{"BoardId": "...", "CurrentCapacity": 3, "CurrentRestoreRate": 41.5,
//                "LastAccesTimestamp": 1704110400000}, ...]}
//
// LastAccesTimestamp is the Unix time in milliseconds (UTC) of the model's last change; the time
// that passed since then is made up when the timer is restored.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/json/Codec.h"

namespace game {

struct TimerModel {
    std::string BoardId;
    int CurrentCapacity = 0;        // units available
    float CurrentRestoreRate = 0;   // seconds still to wait until the next unit comes back
    int64_t LastAccesTimestamp = 0; // Unix milliseconds, UTC

    // LastAccesTimestamp = the date's universal time in Unix milliseconds.
    void UpdateAccesTimestamp(const eng::DateTime& date);
};

struct TimerSaveModel {
    std::vector<TimerModel> Timers; // new models are appended
};

// Whole seconds from the model's timestamp to now (the device's real clock), truncated toward zero
// (negative when the device clock was set back).
[[nodiscard]] int GetSecondsPassed(const TimerModel& model, const eng::DateTime& now);

} // namespace game

template <> struct eng::json::Codec<game::TimerModel> {
    using T = game::TimerModel;
    static constexpr auto Fields =
        std::make_tuple(Field("BoardId", &T::BoardId), Field("CurrentCapacity", &T::CurrentCapacity),
                        Field("CurrentRestoreRate", &T::CurrentRestoreRate),
                        Field("LastAccesTimestamp", &T::LastAccesTimestamp));
};
template <> struct eng::json::Codec<game::TimerSaveModel> {
    static constexpr auto Fields = std::make_tuple(Field("Timers", &game::TimerSaveModel::Timers));
};
