/*
 * Runs effects and removes them once they have ended, in two ways. ParticleHandler watches its
 * root system from Update and counts stopped frames; ControlableParticleHandler lets its changers
 * act on Stop and counts seconds instead. Both end in DestroyOrReturnToPool.
 * EmissionChangeHandlers is such a changer, switching emission rates between the remembered and
 * the stopped value.
 */
#include "game/gui/particles/ParticleHandlers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Layers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/foundation/pool/PoolExtensions.h"
#include "game/gui/common/FrameLoopOf.h"

namespace game {

void ParticleHandler::Play() {
    if (!gameObject().ActiveSelf()) gameObject().SetActive(true);
    BaseParticleHandler::Play();
}

const std::vector<eng::Renderer*>& ParticleHandler::Renderers() {
    if (_renderers) return *_renderers;
    std::vector<eng::Renderer*> found;
    for (const eng::ParticleSystem* system : gameObject().GetComponentsInChildren<eng::ParticleSystem>())
        if (auto* renderer = system->GetComponent<eng::ParticleSystemRenderer>()) found.push_back(renderer);
    // Ascending order puts equal sorting orders side by side, which NormalizeOrders needs to see
    // them as one group.
    std::stable_sort(found.begin(), found.end(), [](const eng::Renderer* a, const eng::Renderer* b) {
        return a->SortingOrder() < b->SortingOrder();
    });
    _renderers = std::move(found);
    return *_renderers;
}

void ParticleHandler::NormalizeOrders(int delta) {
    // A step below 1 would merge the groups or reverse them.
    const int step = std::max(delta, 1);
    const int layer = eng::LayerOf(gameObject());
    int run = -1;
    bool first = true;
    int previous = 0;
    for (eng::Renderer* renderer : Renderers()) {
        if (first || renderer->SortingOrder() != previous) ++run;
        first = false;
        // The old order is read before it is overwritten, as the next renderer is compared with
        // it: 5, 5, 9 with a step of 10 become 0, 0, 10.
        previous = renderer->SortingOrder();
        renderer->SetSortingOrder(run * step);
        eng::SetLayer(renderer->gameObject(), layer);
    }
}

void ParticleHandler::SetOrder(int order) {
    // Renumbering from 0 first keeps repeated calls from adding up: SetOrder(100) and then
    // SetOrder(200) puts the lowest group at 200, not 300.
    NormalizeOrders(1);
    for (eng::Renderer* renderer : Renderers())
        renderer->SetSortingOrder(renderer->SortingOrder() + order);
}

void ParticleHandler::Update() {
    const eng::ParticleSystem* system = root.Get();
    if (!system || !system->IsStopped()) {
        _stopIterations = 0;
        return;
    }
    ++_stopIterations;
    // The second stopped frame in a row: the last particles are gone.
    if (_stopIterations == 2 && destroyOnStop) DestroyOrReturnToPool(&gameObject());
}

void ControlableParticleHandler::SetOrder(int) { eng::Log::Error(OrderNotSupportedLine); }

void ControlableParticleHandler::Play() {
    _isStopped = false;
    for (const auto& changer : particlePropertiesChangers)
        if (changer) changer->OnPrepare();
    BaseParticleHandler::Play();
}

// The base Stop is not called, so the root system itself keeps running while the changers wind the
// effect down.
void ControlableParticleHandler::Stop() {
    _isStopped = true;
    for (const auto& changer : particlePropertiesChangers)
        if (changer) changer->OnStop();
}

void ControlableParticleHandler::Pause() {
    _isStopped = false;
    BaseParticleHandler::Pause();
}

void ControlableParticleHandler::Clear() {
    _isStopped = false;
    BaseParticleHandler::Clear();
}

void ControlableParticleHandler::Update() {
    if (!handleDestroy) return;
    if (!_isStopped) {
        _stopTimer = 0;
        return;
    }
    _stopTimer += static_cast<float>(FrameLoopOf(*this).Time().deltaTime);
    // The comparison is strict: with stopDuration 1 and frames of 0.5 seconds, the timer reads
    // 0.5, 1.0, 1.5 and the effect goes on the third.
    if (_stopTimer > stopDuration) {
        // Cleared before removal so that the effect is removed once per Stop, and the next Update
        // sets the timer back to 0.
        _isStopped = false;
        DestroyOrReturnToPool(&gameObject());
    }
}

void EmissionChangeHandlers::RememberDefaults() {
    // Only a system's first rate is kept; without the contains check, a second OnStop would read
    // the stopped rate as the default.
    for (const auto& system : affectedSystems)
        if (system && !_defaultEmissionCount.contains(system.Get()))
            _defaultEmissionCount.emplace(system.Get(), system->Emission().rateOverTime);
}

void EmissionChangeHandlers::OnPrepare() {
    // Must come first: it gives systems added since the last call an entry, and at() throws for
    // one without.
    RememberDefaults();
    for (const auto& system : affectedSystems)
        if (system) system->Emission().rateOverTime = _defaultEmissionCount.at(system.Get());
}

void EmissionChangeHandlers::OnStop() {
    RememberDefaults();
    for (const auto& system : affectedSystems)
        if (system)
            system->Emission().rateOverTime = eng::MinMaxCurve(static_cast<float>(onStopEmissionsCount));
}

} // namespace game
