#pragma once
// A tween: something that plays over time while its TweenManager steps it (or while the sequence that
// holds it positions it). Its life: created -> delay -> playing -> dead. It dies in one of two ways:
//   - completing: it reaches the end of its last loop, or is killed with complete=true (which jumps
//     to the end). OnComplete fires, then OnKill.
//   - killed without completing: it stops where it stands. Only OnKill fires.
// Each loop restarts from the start; loops = -1 plays forever. Time is scaled by the App's time
// scale unless SetUpdate(true) asks for unscaled time. Create tweens through To(), PunchScale() or
// MakeSequence(): they add the tween to TweenManager::Current() so that it plays.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace eng::tween {

class TweenManager;
class Sequence;

// No id, an int id or a string id.
using TweenId = std::variant<std::monostate, int, std::string>;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Seconds to wait before the first loop; only the first loop waits.
    Tween& SetDelay(float seconds);
    // Number of loops to play, each restarting from the start; -1 loops until killed.
    Tween& SetLoops(int loops);
    // True: steps by unscaled (real) time, so time scale 0 does not freeze it. Ignored inside a sequence.
    Tween& SetUpdate(bool unscaled);
    // The object the tween animates, so its owner can kill every tween of it with TweenManager::Kill.
    Tween& SetTarget(const void* target);
    Tween& SetId(int id);
    Tween& SetId(std::string id);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    // Ends the tween. With complete it first jumps to its end (a value tween sets its end value, a
    // sequence plays the rest of its current loop at once, callbacks included) and fires OnComplete.
    // Does nothing on a dead tween.
    void Kill(bool complete = false);

    // Calls the listener once when the tween ends: true when it completed, false when it was killed
    // without completing. A dead tween calls it at once. Runs after OnComplete and OnKill; this is
    // what awaits hang on. Not called when the App's teardown drops the tween.
    void WhenEnded(std::function<void(bool completed)> listener);

    // Alive: neither complete nor killed.
    [[nodiscard]] bool IsActive() const { return !_killed; }
    [[nodiscard]] bool IsComplete() const { return _finished; }
    // The delay has passed and the tween has begun to play.
    [[nodiscard]] bool IsPlaying() const { return _started && !_killed; }
    [[nodiscard]] float Delay() const { return _delay; }
    // Length of one loop, delay excluded.
    [[nodiscard]] float Duration() const { return _duration; }
    [[nodiscard]] int Loops() const { return _loops; }
    [[nodiscard]] int CompletedLoops() const { return _completedLoops; }
    [[nodiscard]] bool IsUnscaled() const { return _unscaled; }
    [[nodiscard]] const void* Target() const { return _target; }
    [[nodiscard]] const TweenId& Id() const { return _id; }
    // Time played so far, delay included.
    [[nodiscard]] double Elapsed() const { return _elapsed; }
    // Delay plus every loop; a tween that loops forever has no end and gives -1.
    [[nodiscard]] double FullDuration() const;
    [[nodiscard]] bool IsInSequence() const { return _parent != nullptr; }

protected:
    explicit Tween(float duration);

    void SetDuration(float duration) { _duration = duration; }

    // Runs once, when the delay has passed (value tweens read their start value here).
    virtual void Startup() {}
    // Shows the tween at a position of the current loop, 0..Duration(). Positions only move forward
    // within a loop.
    virtual void Apply(double position) = 0;
    // A new loop begins: go back to the start.
    virtual void Restart() {}
    // The tween has died; a sequence kills what it holds.
    virtual void Ended() {}
    // Drops the callbacks the game gave (they may hold the tween or its owner).
    virtual void Release() {}
    // The App is going away: a sequence drops what it holds.
    virtual void DropContent() {}

private:
    friend class TweenManager;
    friend class Sequence;

    // Moves the tween to the given time since it began (delay included); only forward.
    void GoTo(double elapsed);
    void Advance(double dt) { GoTo(_elapsed + dt); }
    // Back to the very start, keeping the start values read at startup (used by looping sequences).
    void Rewind();
    void JumpToEnd();
    void Finish();
    void Die();
    void FireEnded();
    // Dead without a word: no callback, no listener (App teardown).
    void Drop();

    float _duration = 0;
    float _delay = 0;
    int _loops = 1;
    bool _unscaled = false;
    const void* _target = nullptr;
    TweenId _id;
    std::function<void()> _onComplete;
    std::function<void()> _onKill;
    std::vector<std::function<void(bool)>> _endListeners;

    double _elapsed = 0;
    int64_t _cycle = 0;
    int _completedLoops = 0;
    bool _stepped = false;
    bool _started = false;
    bool _finished = false;
    bool _killed = false;
    bool _endFired = false;

    TweenManager* _manager = nullptr;
    int64_t _startFrame = 0;
    Sequence* _parent = nullptr;
};

} // namespace eng::tween
