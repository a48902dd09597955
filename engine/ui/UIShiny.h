#pragma once
// A band of light that sweeps over the graphics of its object: Play starts a sweep of Duration
// seconds, and a looping shine sweeps again after LoopDelay seconds, for as long as it is playing.
// The sweep's progress (0..1, or -1 while waiting between sweeps) follows unscaled time.
#include "engine/scene/Component.h"

namespace eng {

class UIShiny : public Component {
public:
    // Starts the shine; from the beginning of a sweep when reset is set.
    void Play(bool reset = true) {
        _playing = true;
        if (reset) _time = 0;
    }
    void Stop() { _playing = false; }
    [[nodiscard]] bool IsPlaying() const { return _playing; }
    // Where the band stands in its sweep, 0..1; -1 between sweeps and when not playing.
    [[nodiscard]] float Progress() const;

    bool loop = false;
    float duration = 1;
    float loopDelay = 0;

protected:
    void Update() override;

private:
    bool _playing = false;
    float _time = 0;
};

} // namespace eng
