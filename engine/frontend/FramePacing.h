#pragma once
// How long a played window's frame lasts, as the device settings ask: with vertical sync on, the
// display's refresh period times the sync count (a frame that changed nothing presents nothing, so
// the window waits itself rather than spin); otherwise the target frame rate's period, when one is
// set. Zero: as fast as frames come.
namespace eng::frontend {

// refreshRate: the display's, in Hz; 0 or less when unknown (taken as 60).
[[nodiscard]] double FramePeriod(int vSyncCount, int targetFrameRate, int refreshRate);

} // namespace eng::frontend
