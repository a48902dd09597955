#pragma once
// The game's effects: particle systems wrapped in a handler, so that code plays, stops, pauses and
// clears an effect through one interface, puts its renderers above a sorting order, and lets the
// effect remove itself (back to its pool, or destroyed) when it has finished.
//
//   ParticleHandler            stops the root system (live particles finish) and removes the
//                              effect once the system is found stopped on two frames in a row
//   ControlableParticleHandler "stops" through its property changers (typically the emission rate)
//                              and removes the effect stopDuration seconds of game time later;
//                              Play before then keeps it
//
// Order = n renumbers the renderers' sorting orders by groups of equal orders: the lowest group
// gets n, the next n + 1 and so on (5, 5, 9, 30 with n = 100 give 100, 100, 101, 102).
#include <map>
#include <optional>
#include <vector>

#include "engine/render/MinMaxCurve.h"
#include "engine/scene/ObjectRef.h"
#include "game/gui/particles/BaseParticleHandler.h"

namespace eng {
class Renderer;
}

namespace game {

class ParticleHandler final : public BaseParticleHandler {
public:
    void SetOrder(int order) override;
    void Play() override;
    // The renderers of the effect (its object and active descendants), by sorting order; cached.
    [[nodiscard]] const std::vector<eng::Renderer*>& Renderers();
    void ClearParticlesCache() { _renderers.emplace(); }
    void NormalizeOrders(int delta);

    bool destroyOnStop = true;

protected:
    void Update() override;

private:
    int _stopIterations = 0;
    std::optional<std::vector<eng::Renderer*>> _renderers;
};

// Told when its effect plays and stops.
class BaseParticlePropertiesChanger : public eng::Component {
public:
    virtual void OnPrepare() {}
    virtual void OnStop() {}
};

class ControlableParticleHandler final : public BaseParticleHandler {
public:
    static constexpr const char* OrderNotSupportedLine = "TODO";

    void SetOrder(int order) override;
    void Play() override;
    void Stop() override;
    void Pause() override;
    void Clear() override;

    float stopDuration = 1;
    std::vector<eng::ObjectRef<BaseParticlePropertiesChanger>> particlePropertiesChangers;
    bool handleDestroy = true;

protected:
    void Update() override;

private:
    bool _isStopped = false;
    float _stopTimer = 0;
};

// While its effect is stopped, its systems emit onStopEmissionsCount particles a second; playing
// gives them back the rates they had when first seen.
class EmissionChangeHandlers final : public BaseParticlePropertiesChanger {
public:
    void OnPrepare() override;
    void OnStop() override;

    int onStopEmissionsCount = 0;
    std::vector<eng::ObjectRef<eng::ParticleSystem>> affectedSystems;

private:
    void RememberDefaults();

    std::map<eng::ParticleSystem*, eng::MinMaxCurve> _defaultEmissionCount;
};

} // namespace game
