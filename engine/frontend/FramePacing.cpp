/*
 * Gives the frame's length in seconds: a sync count of 2 at 60 Hz gives 2/60, about 0.033.
 */
#include "engine/frontend/FramePacing.h"

namespace eng::frontend {

double FramePeriod(int vSyncCount, int targetFrameRate, int refreshRate) {
    constexpr int UnknownRefresh = 60;
    if (vSyncCount > 0)
        return vSyncCount / static_cast<double>(refreshRate > 0 ? refreshRate : UnknownRefresh);
    return targetFrameRate > 0 ? 1.0 / targetFrameRate : 0.0;
}

} // namespace eng::frontend
