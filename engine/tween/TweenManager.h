#pragma once
// Plays the tweens of one App. The App pumps it once per frame at Stage::UpdateContinuations: after
// components, every-frame observers and tickables have run, next to the async continuations, so a
// value a tween sets in a frame is what LateUpdate and drawing see, and a flow awaiting a tween
// resumes in the same stage as any other async wait. Each tween steps by the frame's scaled delta,
// or its unscaled delta when it asked for unscaled time (time scale 0 freezes only the scaled ones).
//
// A tween starts stepping at the coming Update pump, or the next frame's when it is created during
// an Update pump or later in a frame (it does not jump by the delta of a frame it was not alive for).
//
// One manager per App, made on first use by Of(app) and owned by the App (through its pump handler),
// the way the async scheduler is; Current() is the manager of App::Current(). An owner whose object
// goes away kills the object's tweens with Kill(target). When the App is destroyed the tweens still
// playing are dropped silently: no callback runs and no awaiting flow resumes (the App destroys
// those flows' frames), as nothing else runs at teardown.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/App.h"
#include "engine/tween/Tween.h"

namespace eng::tween {

class TweenManager {
public:
    static constexpr Stage PumpStage = Stage::UpdateContinuations;

    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    [[nodiscard]] static TweenManager& Of(App& app);
    // The manager of App::Current() (an App must be alive).
    [[nodiscard]] static TweenManager& Current();

    [[nodiscard]] App& GetApp() const { return _app; }

    // Starts playing a fresh tween (the To()/MakeSequence() helpers do this).
    void Add(std::shared_ptr<Tween> tween);

    // Kill every tween of the target / with the id, as Tween::Kill does; returns how many died. Tweens
    // held by a sequence are reached through their sequence only.
    int Kill(const void* target, bool complete = false);
    int KillById(int id, bool complete = false);
    int KillById(std::string_view id, bool complete = false);

    // Tweens alive and playing on their own (not counting those inside sequences).
    [[nodiscard]] size_t ActiveCount() const;
    [[nodiscard]] bool IsTweening(const void* target) const;

private:
    friend class Tween;
    friend class Sequence;

    explicit TweenManager(App& app) : _app(app) {}
    // One frame of play, from the App's pump.
    void Step();

    template <typename Match> int KillWhere(Match match, bool complete);
    // A tween moves into a sequence: the sequence positions it from now on.
    void Detach(Tween& tween);
    void TweenDied() { _dirty = true; }
    void Compact();

    App& _app;
    Connection _pump;
    std::vector<std::shared_ptr<Tween>> _tweens;
    int _stepping = 0;
    bool _dirty = false;
};

} // namespace eng::tween
