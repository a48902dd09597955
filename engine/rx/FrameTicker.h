#pragma once
// A per-frame hook for the frame-based operators and sources (internal to engine/rx): runs a
// handler in the UpdateObservers stage of the App alive when it starts, and reads that frame's
// time. Kept out of the operator templates so that they need not include App.h.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/rx/TimeKind.h"

namespace eng::rx::detail {

class FrameTicker {
public:
    // Connects handler to the App's UpdateObservers stage (from the next stage run on). Without an
    // App it writes an error line naming `user` and returns false.
    bool Start(std::function<void()> handler, std::string_view user);
    void Stop() { _connection.Disconnect(); }
    [[nodiscard]] bool Running() const { return _connection.Connected(); }

    // The current frame count (0 without an App).
    [[nodiscard]] static int64_t Frame();
    // The frame of the first Update pump that begins after now (this frame's before its Update
    // pump starts, the next frame's from then on).
    [[nodiscard]] static int64_t FirstUpdateFrame();
    // This frame's delta on the given clock.
    [[nodiscard]] static double Delta(TimeKind kind);

private:
    Connection _connection;
};

// Repeated frame deltas do not sum exactly (60 x 1/60 falls short of 1 by a rounding error).
inline constexpr double TimeTolerance = 1e-9;

} // namespace eng::rx::detail

namespace eng::rx::detail {
// Writes an error line about an operator given bad input.
void ReportBadArgument(std::string_view message);
} // namespace eng::rx::detail
