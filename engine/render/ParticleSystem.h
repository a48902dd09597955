#pragma once
// A particle effect, simulated as counts and lifetimes (nothing is drawn yet).
//
// States: stopped -> Play -> playing (emitting) -> Stop -> playing, not emitting, while live
// particles finish their lifetime -> stopped. Pause freezes a playing system (neither playing nor
// stopped); Play resumes it. A system that does not loop stops emitting at the end of its duration.
// Clear removes live particles. Play, Stop, Pause and Clear apply to the active particle systems
// below the object too unless withChildren is false.
//
// Time is the game's scaled time. A system with PlayOnAwake plays when its object becomes active;
// deactivating its object stops and clears it.
#include <deque>

#include "engine/render/MinMaxCurve.h"
#include "engine/scene/Component.h"

namespace eng {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleMainModule {
    float duration = 5; // seconds of one cycle
    bool loop = true;
    float startLifetime = 5; // seconds each particle lives
    bool playOnAwake = true;
    int maxParticles = 1000;
};

struct ParticleEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10}; // particles per second
};

class ParticleSystem : public Component {
public:
    [[nodiscard]] ParticleMainModule& Main() { return _main; }
    [[nodiscard]] const ParticleMainModule& Main() const { return _main; }
    [[nodiscard]] ParticleEmissionModule& Emission() { return _emission; }
    [[nodiscard]] const ParticleEmissionModule& Emission() const { return _emission; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    [[nodiscard]] bool IsPlaying() const { return _state == State::Playing; }
    [[nodiscard]] bool IsPaused() const { return _state == State::Paused; }
    [[nodiscard]] bool IsStopped() const { return _state == State::Stopped; }
    [[nodiscard]] bool IsEmitting() const { return _state == State::Playing && _emitting; }
    // Not stopped, or (with children) some system below is not stopped.
    [[nodiscard]] bool IsAlive(bool withChildren = true) const;
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(_deaths.size()); }
    // Seconds into the current cycle.
    [[nodiscard]] float Time() const { return _cycleTime; }

    // Moves a playing system on by dt seconds, as a frame does.
    void Simulate(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };

    template <typename Fn> void ForSystems(bool withChildren, Fn fn);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior behavior);
    void PauseSelf();
    void ClearSelf();
    void Emit(float dt);

    ParticleMainModule _main;
    ParticleEmissionModule _emission;
    State _state = State::Stopped;
    bool _emitting = false;
    float _cycleTime = 0;
    float _age = 0;            // seconds simulated since the last Play from stopped
    float _emitCarry = 0;      // fraction of a particle owed by the emission rate
    std::deque<float> _deaths; // age at which each live particle dies, ascending
};

} // namespace eng
