#pragma once
// Streams driven by the frame loop and the application signals. Each binds to the App alive when
// it is subscribed (without one it writes an error line and never emits).
//
// - EveryUpdate / EveryLateUpdate: the App's frame count, once per frame from the App's
//   UpdateObservers / LateUpdateObservers stage, in subscription order. Subscribed during that
//   stage, the first value comes the next frame.
// - Interval(seconds): 0, 1, 2, ... The first tick comes once one period of frame time (scaled by
//   default) has passed, counted from the next frame on, and then every period; at most one tick
//   per frame (a long frame makes up the missed ticks on the frames after it). A period of 0 ticks
//   every frame.
// - Timer(seconds): one value (0) once the time has passed, then completes.
// - OnApplicationPause / OnApplicationFocus: the App's pause (true when going to the background)
//   and focus signals.
// Interval, Timer and the Throttle operator run in the UpdateObservers stage.
#include <cstdint>

#include "engine/rx/Observable.h"
#include "engine/rx/TimeKind.h"

namespace eng::rx {

[[nodiscard]] Observable<int64_t> EveryUpdate();
[[nodiscard]] Observable<int64_t> EveryLateUpdate();
[[nodiscard]] Observable<int64_t> Interval(double seconds, TimeKind kind = TimeKind::Scaled);
[[nodiscard]] Observable<int64_t> Timer(double seconds, TimeKind kind = TimeKind::Scaled);
[[nodiscard]] Observable<bool> OnApplicationPause();
[[nodiscard]] Observable<bool> OnApplicationFocus();

} // namespace eng::rx
