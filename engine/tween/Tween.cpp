#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace eng::tween {
namespace {
// Frame deltas add up with rounding error; a loop that is this close to its end counts as ended, so
// a 0.5 s tween stepped by thirty 1/60 s frames ends on the thirtieth.
constexpr double EndSlack = 1e-6;
constexpr int64_t MaxCatchUpLoops = 1000;
} // namespace

Tween::Tween(float duration) {
    if (duration < 0 || !std::isfinite(duration)) {
        Log::Error("Tween: duration must be a finite number of seconds >= 0, got {0}; using 0", duration);
        duration = 0;
    }
    _duration = duration;
}

Tween& Tween::SetDelay(float seconds) {
    if (seconds < 0 || !std::isfinite(seconds)) {
        Log::Error("Tween: delay must be a finite number of seconds >= 0, got {0}", seconds);
        return *this;
    }
    _delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    if (loops == 0 || loops < -1) {
        Log::Error("Tween: loops must be -1 (forever) or at least 1, got {0}", loops);
        return *this;
    }
    if (loops == -1 && _parent) {
        Log::Error("Tween: a tween inside a sequence cannot loop forever");
        return *this;
    }
    _loops = loops;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    _unscaled = unscaled;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    _target = target;
    return *this;
}

Tween& Tween::SetId(int id) {
    _id = id;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    _id = std::move(id);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    _onKill = std::move(callback);
    return *this;
}

double Tween::FullDuration() const {
    if (_loops < 0) return -1;
    return _delay + static_cast<double>(_duration) * _loops;
}

void Tween::WhenEnded(std::function<void(bool)> listener) {
    if (!listener) return;
    if (_endFired) {
        listener(_finished);
        return;
    }
    _endListeners.push_back(std::move(listener));
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    // Hold ourselves: the callbacks below may drop the last reference the game had.
    const auto self = shared_from_this();
    if (complete && !_finished) {
        JumpToEnd();
        if (_killed) return;
    }
    Die();
}

void Tween::GoTo(double elapsed) {
    if (_killed || _finished) return;
    _stepped = true;
    _elapsed = elapsed;
    if (_elapsed < _delay) return;
    if (!_started) {
        _started = true;
        Startup();
        if (_killed) return;
    }
    const double local = _elapsed - _delay;
    const double length = _duration;
    if (length <= 0) {
        // A loop of no length ends as soon as it begins; looping forever it just sits at its end.
        Apply(0);
        if (_killed) return;
        if (_loops < 0) return;
        _completedLoops = _loops;
        Finish();
        return;
    }
    int64_t cycle = static_cast<int64_t>(std::floor((local + EndSlack) / length));
    const bool ends = _loops >= 0 && cycle >= _loops;
    double position = 0;
    if (ends) {
        cycle = _loops - 1;
        position = length;
    } else {
        position = std::max(0.0, local - static_cast<double>(cycle) * length);
    }
    // Finish each loop passed in this step before starting the next, so sequences fire what they hold.
    // A huge step over a tiny looping tween skips the loops beyond the last few instead of spinning.
    if (cycle - _cycle > MaxCatchUpLoops) _cycle = cycle - MaxCatchUpLoops;
    while (_cycle < cycle) {
        Apply(length);
        if (_killed) return;
        ++_cycle;
        _completedLoops = static_cast<int>(std::min<int64_t>(_cycle, INT32_MAX));
        Restart();
        if (_killed) return;
    }
    Apply(position);
    if (_killed) return;
    if (ends) {
        _completedLoops = _loops;
        Finish();
    }
}

void Tween::Rewind() {
    if (_killed) return;
    _elapsed = 0;
    _cycle = 0;
    _completedLoops = 0;
    _finished = false;
    if (_started) Restart();
}

void Tween::JumpToEnd() {
    if (!_started) {
        _started = true;
        Startup();
        if (_killed) return;
    }
    Apply(_duration);
    if (_killed) return;
    _completedLoops = _loops < 0 ? _completedLoops + 1 : _loops;
    _elapsed = std::max(_elapsed, FullDuration());
    Finish();
}

void Tween::Finish() {
    if (_finished || _killed) return;
    _finished = true;
    if (_onComplete) {
        const auto callback = _onComplete;
        callback();
    }
    if (_killed) return;
    // On its own a complete tween is done; inside a sequence it may play again on the next loop, so
    // it lives until the sequence dies, and its awaiters learn now that it completed.
    if (_parent) {
        FireEnded();
        return;
    }
    Die();
}

void Tween::Die() {
    if (_killed) return;
    const auto self = shared_from_this();
    _killed = true;
    Ended();
    if (_onKill) {
        const auto callback = _onKill;
        callback();
    }
    _onComplete = nullptr;
    _onKill = nullptr;
    Release();
    if (_manager) _manager->TweenDied();
    // Last: a flow awaiting the tween resumes in here and should find its affairs settled.
    FireEnded();
}

void Tween::Drop() {
    if (_killed) return;
    _killed = true;
    _endFired = true;
    _endListeners.clear();
    _onComplete = nullptr;
    _onKill = nullptr;
    DropContent();
    Release();
    _manager = nullptr;
}

void Tween::FireEnded() {
    if (_endFired) return;
    _endFired = true;
    auto listeners = std::move(_endListeners);
    _endListeners.clear();
    for (auto& listener : listeners)
        listener(_finished);
}

} // namespace eng::tween
