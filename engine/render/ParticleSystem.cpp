/*
 * Runs particle systems frame by frame. Update passes the frame time to Simulate, which ages and
 * moves live particles, advances the cycle and calls Emit; Emit works out how many particles are
 * due and Spawn creates them. The public controls go through ForSystems to the matching Self
 * methods, which change _state and _emitting together. A system counts as stopped only once it
 * neither emits nor has live particles.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/scene/GameObject.h"

namespace eng {

template <typename Fn> void ParticleSystem::ForSystems(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    // This system first, then the active ones below it.
    fn(*this);
    // The search can return this system as well, so it is skipped to keep fn from running on it
    // twice.
    for (ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>(false))
        if (child != this) fn(*child);
}

void ParticleSystem::Play(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSystems(withChildren, [behavior](ParticleSystem& s) { s.StopSelf(behavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.PauseSelf(); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSystems(withChildren, [](ParticleSystem& s) { s.ClearSelf(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!IsStopped()) return true;
    if (!withChildren) return false;
    for (const ParticleSystem* child : gameObject().GetComponentsInChildren<ParticleSystem>(false))
        if (child != this && !child->IsStopped()) return true;
    return false;
}

// What happens depends on the state. A stopped system starts from nothing; one that no longer
// emits restarts its cycle but keeps its particles and carry; one that is still emitting, paused
// or not, keeps its cycle time.
void ParticleSystem::PlaySelf() {
    if (_state == State::Stopped) {
        _cycleTime = 0;
        _emitCarry = 0;
        _particles.clear();
    } else if (!_emitting) {
        // Playing a system whose particles are still finishing starts a new cycle over them.
        _cycleTime = 0;
    }
    // A paused system that was emitting goes on from where it was.
    _state = State::Playing;
    _emitting = true;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) _particles.clear();
    _emitting = false;
    // With nothing left alive there is no finishing phase to wait for, so the system stops at
    // once. StopEmittingAndClear always ends here.
    if (_particles.empty()) {
        _state = State::Stopped;
        _cycleTime = 0;
        return;
    }
    // A paused system that is stopped lets its particles finish once it runs again.
    if (_state == State::Stopped) _state = State::Playing;
}

void ParticleSystem::PauseSelf() {
    // Only a playing system can be paused. _emitting is left alone, so that PlaySelf can tell
    // whether to resume the cycle or start a new one.
    if (_state == State::Playing) _state = State::Paused;
}

void ParticleSystem::ClearSelf() {
    _particles.clear();
    _emitCarry = 0;
    // A system that was only waiting for its last particles is finished once they are removed; one
    // that still emits carries on with its cycle.
    if (_state == State::Playing && !_emitting) {
        _state = State::Stopped;
        _cycleTime = 0;
    }
}

float ParticleSystem::Random(RandomRange range) {
    // A fixed value does not advance the generator, so turning a constant into a range shifts
    // every later random choice of this system.
    if (range.max == range.min) return range.min;
    // xorshift: the same sequence every run.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // The top 24 bits fit a float exactly, so unit reaches 0 but stays below 1. Converting all 32
    // bits could round up to 1.
    const float unit = static_cast<float>(_random >> 8) / static_cast<float>(1u << 24);
    return range.min + (range.max - range.min) * unit;
}

// Scale is applied once, at birth, to offset, speed and size, so a later change of scale does not
// resize living particles. Once maxParticles are alive the rest of count is dropped, not
// postponed.
void ParticleSystem::Spawn(int count) {
    constexpr float Radians = 3.14159265358979f / 180;
    const Vector3 origin = transform().Position();
    const float scale = std::fabs(transform().LossyScale().x);
    for (int i = 0; i < count && ParticleCount() < _main.maxParticles; ++i) {
        Particle p;
        Vector2 offset{0, 0};
        Vector2 heading;
        const float turn = Random({0, 360}) * Radians;
        if (_shape.type == ParticleShapeType::Circle) {
            // The square root spreads particles evenly over the disc's area. A draw of 0.25 gives
            // half the radius, and that inner disc holds a quarter of the area; without the root
            // they would crowd the centre.
            const float r = _shape.radius * std::sqrt(Random({0, 1}));
            offset = {r * std::sin(turn), r * std::cos(turn)};
        } else if (_shape.type == ParticleShapeType::Box) {
            offset = {Random({-_shape.boxWidth / 2, _shape.boxWidth / 2}),
                      Random({-_shape.boxHeight / 2, _shape.boxHeight / 2})};
        }
        // A radial point or circle heads along turn and ignores angle and spread. With sine for x
        // and cosine for y, 0 degrees is up and 90 is right.
        if (_shape.radial && _shape.type != ParticleShapeType::Box) {
            heading = {std::sin(turn), std::cos(turn)};
        } else {
            const float a = (_shape.angle + Random({-_shape.spread / 2, _shape.spread / 2})) * Radians;
            heading = {std::sin(a), std::cos(a)};
        }
        const float speed = Random(_main.startSpeed) * scale;
        p.position = origin + Vector3{offset.x * scale, offset.y * scale, 0};
        p.velocity = {heading.x * speed, heading.y * speed, 0};
        p.size = Random(_main.startSize) * scale;
        p.rotation = Random(_main.startRotation);
        p.angularVelocity = Random(_main.angularVelocity);
        p.color = _main.startColor;
        // The lower bound keeps lifetime above zero, since SizeOf and ColorOf divide by it.
        p.lifetime = std::max(_main.startLifetime * Random(_main.lifetimeSpread), 0.0001f);
        _particles.push_back(p);
    }
}

void ParticleSystem::Emit(float dt) {
    // This also guards the division by duration below; a system without a positive duration emits
    // no bursts either.
    if (!_emission.enabled || _main.duration <= 0) return;
    // Bursts whose time this step reaches, from where the cycle was.
    const float before = _cycleTime - dt;
    for (const ParticleBurst& burst : _emission.bursts)
        if (burst.time >= before && burst.time < _cycleTime) Spawn(burst.count);
    const float t = std::clamp(_cycleTime / _main.duration, 0.0f, 1.0f);
    const float rate = std::max(_emission.rateOverTime.Evaluate(t), 0.0f);
    // The carry keeps the rate right whatever the frame length. At 10 a second and a step of 0.25
    // s, 2.5 are due: 2 spawn and 0.5 stays, so the next step makes 3.
    _emitCarry += rate * dt;
    const float whole = std::floor(_emitCarry);
    _emitCarry -= whole;
    Spawn(static_cast<int>(whole));
}

void ParticleSystem::Simulate(float dt) {
    if (_state != State::Playing || dt <= 0) return;
    // The live ones move on and the finished ones go.
    const Vector3 gravity = _main.gravity * std::fabs(transform().LossyScale().x);
    // Survivors are moved down over the finished ones in the same vector, keeping their order.
    // This runs before Emit, so new particles are first drawn at age 0 where they were spawned.
    size_t kept = 0;
    for (Particle& p : _particles) {
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        _particles[kept++] = p;
    }
    _particles.resize(kept);
    if (_emitting) {
        float step = dt;
        if (!_main.loop && _cycleTime + step >= _main.duration) {
            // The last part of the cycle emits, then the system only lets its particles finish.
            step = std::max(_main.duration - _cycleTime, 0.0f);
            _emitting = false;
        }
        _cycleTime += step;
        Emit(step);
        if (_main.loop && _main.duration > 0 && _cycleTime >= _main.duration) {
            // With a duration of 5, a step of 0.5 from 4.75 reaches 5.25 and wraps to 0.25. Bursts
            // before 0.25 fire here, because the next step's window only begins there.
            _cycleTime = std::fmod(_cycleTime, _main.duration);
            // The bursts of the new cycle that this step already reached.
            for (const ParticleBurst& burst : _emission.bursts)
                if (burst.time < _cycleTime) Spawn(burst.count);
        }
    }
    if (!_emitting && _particles.empty()) {
        _state = State::Stopped;
        _cycleTime = 0;
    }
}

float ParticleSystem::SizeOf(const Particle& p) const {
    return p.size * std::max(_lifetime.size.Evaluate(std::clamp(p.age / p.lifetime, 0.0f, 1.0f)), 0.0f);
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    const Color over = _lifetime.color.Evaluate(std::clamp(p.age / p.lifetime, 0.0f, 1.0f));
    return {p.color.r * over.r, p.color.g * over.g, p.color.b * over.b, p.color.a * over.a};
}

void ParticleSystem::OnEnable() {
    // Passing false leaves the systems below alone, so this one does not start a child whose own
    // playOnAwake is off.
    if (_main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() { Simulate(static_cast<float>(App::Current().Time().deltaTime)); }

} // namespace eng
