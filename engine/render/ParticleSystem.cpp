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

void ParticleSystem::PlaySelf() {
    if (_state == State::Stopped) {
        _cycleTime = 0;
        _age = 0;
        _emitCarry = 0;
        _deaths.clear();
    } else if (!_emitting) {
        // Playing a system whose particles are still finishing starts a new cycle over them.
        _cycleTime = 0;
    }
    // A paused system that was emitting goes on from where it was.
    _state = State::Playing;
    _emitting = true;
}

void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) _deaths.clear();
    _emitting = false;
    if (_deaths.empty()) {
        _state = State::Stopped;
        _cycleTime = 0;
        return;
    }
    // A paused system that is stopped lets its particles finish once it runs again.
    if (_state == State::Stopped) _state = State::Playing;
}

void ParticleSystem::PauseSelf() {
    if (_state == State::Playing) _state = State::Paused;
}

void ParticleSystem::ClearSelf() {
    _deaths.clear();
    _emitCarry = 0;
    if (_state == State::Playing && !_emitting) {
        _state = State::Stopped;
        _cycleTime = 0;
    }
}

void ParticleSystem::Emit(float dt) {
    if (!_emission.enabled || _main.duration <= 0) return;
    const float t = std::clamp(_cycleTime / _main.duration, 0.0f, 1.0f);
    const float rate = std::max(_emission.rateOverTime.Evaluate(t), 0.0f);
    _emitCarry += rate * dt;
    const float whole = std::floor(_emitCarry);
    _emitCarry -= whole;
    const float death = _age + _main.startLifetime;
    for (int i = 0; i < static_cast<int>(whole) && ParticleCount() < _main.maxParticles; ++i)
        _deaths.push_back(death);
}

void ParticleSystem::Simulate(float dt) {
    if (_state != State::Playing || dt <= 0) return;
    float step = dt;
    if (_emitting) {
        if (!_main.loop && _cycleTime + step >= _main.duration) {
            // The last part of the cycle emits, then the system only lets its particles finish.
            step = std::max(_main.duration - _cycleTime, 0.0f);
            _emitting = false;
        }
        _cycleTime += step;
        _age += step;
        Emit(step);
        _age += dt - step;
        if (_main.loop && _main.duration > 0) _cycleTime = std::fmod(_cycleTime, _main.duration);
    } else {
        _age += dt;
    }
    while (!_deaths.empty() && _deaths.front() <= _age)
        _deaths.pop_front();
    if (!_emitting && _deaths.empty()) {
        _state = State::Stopped;
        _cycleTime = 0;
    }
}

void ParticleSystem::OnEnable() {
    if (_main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() { StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Update() { Simulate(static_cast<float>(App::Current().Time().deltaTime)); }

} // namespace eng
