#pragma once
// A particle effect: particles emitted over time and in bursts from a shape, each moving with its
// speed and the system's gravity, turning, and changing size and colour over its lifetime; the
// front end draws the live ones (ParticleSystemRenderer places them in the drawing order).
//
// States: stopped -> Play -> playing (emitting) -> Stop -> playing, not emitting, while live
// particles finish their lifetime -> stopped. Pause freezes a playing system (neither playing nor
// stopped); Play resumes it. A system that does not loop stops emitting at the end of its duration.
// Clear removes live particles. Play, Stop, Pause and Clear apply to the active particle systems
// below the object too unless withChildren is false.
//
// Time is the game's scaled time, so a paused game holds its particles where they are. A system
// with PlayOnAwake plays when its object becomes active; deactivating its object stops and clears
// it. Particles live in the world (or, under a canvas, in the canvas's pixels): they are emitted at
// the object's position and do not follow it afterwards. The random choices of a system repeat
// from one run of the game to the next.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gradient.h"
#include "engine/render/MinMaxCurve.h"
#include "engine/scene/Component.h"

namespace eng {

enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// A value picked between min and max for each new particle.
struct RandomRange {
    float min = 0;
    float max = 0;
    RandomRange() = default;
    RandomRange(float value) : min(value), max(value) {}
    RandomRange(float low, float high) : min(low), max(high) {}
};

struct ParticleMainModule {
    float duration = 5; // seconds of one cycle
    bool loop = true;
    float startLifetime = 5;         // seconds each particle lives
    RandomRange lifetimeSpread = 1;  // a factor of startLifetime for each particle
    RandomRange startSpeed = 0;      // units a second, along the shape's direction
    RandomRange startSize = 1;       // units across
    RandomRange startRotation = 0;   // degrees
    RandomRange angularVelocity = 0; // degrees a second
    Color startColor = Color::White();
    Vector3 gravity{0, 0, 0}; // units a second squared
    bool playOnAwake = true;
    int maxParticles = 1000;
};

struct ParticleBurst {
    float time = 0; // seconds into the cycle
    int count = 0;
};

struct ParticleEmissionModule {
    bool enabled = true;
    MinMaxCurve rateOverTime{10}; // particles per second
    std::vector<ParticleBurst> bursts;
};

enum class ParticleShapeType { Point, Circle, Box };

// Where particles start and where they head: from a point, from a disc (heading away from its
// centre when `radial`), or from a box; otherwise along `angle` (degrees from up, clockwise, in the
// object's plane) give or take half of `spread`.
struct ParticleShapeModule {
    ParticleShapeType type = ParticleShapeType::Point;
    float radius = 0;
    float boxWidth = 0;
    float boxHeight = 0;
    bool radial = true;
    float angle = 0;
    float spread = 360;
};

struct ParticleLifetimeModule {
    MinMaxCurve size{1}; // a factor of the start size over the particle's life (0..1)
    Gradient color;      // a factor of the start colour over the particle's life
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float size = 1;
    float rotation = 0;
    float angularVelocity = 0;
    Color color;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Component {
public:
    [[nodiscard]] ParticleMainModule& Main() { return _main; }
    [[nodiscard]] const ParticleMainModule& Main() const { return _main; }
    [[nodiscard]] ParticleEmissionModule& Emission() { return _emission; }
    [[nodiscard]] const ParticleEmissionModule& Emission() const { return _emission; }
    [[nodiscard]] ParticleShapeModule& Shape() { return _shape; }
    [[nodiscard]] const ParticleShapeModule& Shape() const { return _shape; }
    [[nodiscard]] ParticleLifetimeModule& OverLifetime() { return _lifetime; }
    [[nodiscard]] const ParticleLifetimeModule& OverLifetime() const { return _lifetime; }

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
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(_particles.size()); }
    [[nodiscard]] const std::vector<Particle>& Particles() const { return _particles; }
    // A particle's size and colour at its age, as drawn.
    [[nodiscard]] float SizeOf(const Particle& p) const;
    [[nodiscard]] Color ColorOf(const Particle& p) const;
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
    void Spawn(int count);
    [[nodiscard]] float Random(RandomRange range);

    ParticleMainModule _main;
    ParticleEmissionModule _emission;
    ParticleShapeModule _shape;
    ParticleLifetimeModule _lifetime;
    State _state = State::Stopped;
    bool _emitting = false;
    float _cycleTime = 0;
    float _emitCarry = 0; // fraction of a particle owed by the emission rate
    std::vector<Particle> _particles;
    uint32_t _random = 0x9e3779b9u;
};

} // namespace eng
