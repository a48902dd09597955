/*
 * Advances the shine's clock each update while it plays and derives the sweep's progress from it.
 */
#include "engine/ui/UIShiny.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"

namespace eng {

float UIShiny::Progress() const {
    if (!_playing || duration <= 0) return -1;
    return _time <= duration ? _time / duration : -1;
}

void UIShiny::Update() {
    if (!_playing) return;
    if (App::HasCurrent()) _time += static_cast<float>(App::Current().Time().unscaledDeltaTime);
    if (_time <= duration) return;
    if (!loop) {
        _playing = false;
        return;
    }
    const float period = duration + std::max(loopDelay, 0.0f);
    // Keeps the remainder instead of restarting at 0, so the rhythm does not drift: with a period
    // of 3, a time of 3.25 becomes 0.25.
    if (period > 0 && _time >= period) _time = std::fmod(_time, period);
}

} // namespace eng
