/*
 * Drives the frost overlay, the snowfall and the snow storm from the location's temperature. Each
 * update Tick picks a table entry for the real or emulated temperature and writes its factor and
 * storm flag into two observable values; their subscribers fade the canvas group, scale the snow's
 * emission and play or stop the particles. The debug console actions only switch the temperature
 * that Tick reads.
 */
#include "game/ui/indicators/world/FrozenScreenController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/debug/DebugConsole.h"
#include "engine/debug/OptionContainer.h"
#include "engine/rx/Sources.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/FloatTween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/gui/identification/GameObjectIdentifier.h"
#include "game/gui/particles/BaseParticleHandler.h"

namespace game {

// Takes the last entry in table order that is warmer than t, or the first when none is. With
// entries at -10, -20 and -30, a t of -25 gives the -20 entry, and so does exactly -30 because the
// comparison is strict; a t of 5 gives the -10 one. The table therefore has to run from warm to
// cold.
const TemperatureStruct* FrozenScreenController::EntryFor(const std::vector<TemperatureStruct>& table,
                                                          float t) {
    if (table.empty()) return nullptr;
    size_t index = 0;
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].temperature > t) index = i;
    return &table[index];
}

void FrozenScreenController::Construct(std::shared_ptr<IEcsContext> ecsContext,
                                       std::shared_ptr<ILocationLinksProvider> links) {
    _ecsContext = std::move(ecsContext);
    _locationLinksProvider = std::move(links);
    // Drops the subscriptions of an earlier Construct, so that a repeated call doesn't run the
    // callbacks twice.
    _disposable.Clear();
    _disposable.Add(_hasThunder.Subscribe([this](const bool& storm) {
        BaseParticleHandler* handler = ParticleHandler();
        if (!handler) return;
        if (storm)
            handler->Play();
        else
            handler->Stop();
    }));
    _disposable.Add(_frozenFactor.Subscribe([this](const float& factor) {
        FadeTo(factor);
        ThickenSnow(factor);
    }));
    _disposable.Add(eng::rx::EveryUpdate().Subscribe([this](const int64_t&) { Tick(); }));
}

// Looks the handler up by its key among the location's links and keeps it once found. A failed
// lookup isn't remembered, so the next call tries again; callers must accept null.
BaseParticleHandler* FrozenScreenController::ParticleHandler() {
    if (_particleHandler) return _particleHandler.Get();
    if (!_locationLinksProvider) return nullptr;
    const auto& links = _locationLinksProvider->GuidProviders();
    const auto found = links.find(particleHandlerKey);
    if (found == links.end() || !found->second) return nullptr;
    _particleHandler = found->second->gameObject().GetComponent<BaseParticleHandler>();
    return _particleHandler.Get();
}

void FrozenScreenController::ThickenSnow(float factor) {
    BaseParticleHandler* handler = ParticleHandler();
    eng::ParticleSystem* snow = handler ? handler->Root() : nullptr;
    if (!snow) return;
    // The designed rate is read once, before the first write below. Read again later, it would be
    // the already reduced rate and the snow would thin with each change. For a designed rate of
    // 100, a factor of 0.5 gives 62.5.
    if (_snowRate < 0) _snowRate = snow->Emission().rateOverTime.Evaluate(0);
    // A quarter of the designed snow at the least frost, all of it at the most.
    snow->Emission().rateOverTime =
        eng::MinMaxCurve(_snowRate * (0.25f + 0.75f * std::clamp(factor, 0.0f, 1.0f)));
}

void FrozenScreenController::FadeTo(float factor) {
    if (!canvasGroup) return;
    eng::CanvasGroup* group = canvasGroup;
    // Starts from the alpha shown now, so a change in the middle of a fade doesn't jump: from 0.2
    // to 0.8 it passes 0.5 halfway.
    const float from = group->Alpha();
    // Not stopped by a later change: the one started last ends last and leaves its factor.
    eng::tween::To([group, from,
                    factor](float t) { group->SetAlpha(from + std::clamp(t, 0.0f, 1.0f) * (factor - from)); },
                   0, 1, FadeDuration)
        ->SetEase(eng::tween::Ease::Linear)
        .SetTarget(group);
}

void FrozenScreenController::OnEnable() {
    eng::debug::OptionContainer options(ConsoleCategory);
    options.AddAction("Coldest", [this] {
        if (temperatureConfig.empty()) return;
        const auto coldest = std::min_element(temperatureConfig.begin(), temperatureConfig.end(),
                                              [](const TemperatureStruct& a, const TemperatureStruct& b) {
                                                  return a.temperature < b.temperature;
                                              });
        emulateTemperature = true;
        // One degree below the lowest entry makes every entry warmer than this value, so EntryFor
        // returns the last one; at the lowest temperature itself the strict comparison would leave
        // that entry out.
        temperature = coldest->temperature - 1;
    });
    options.AddAction("Real temperature", [this] { emulateTemperature = false; });
    _registration = eng::debug::DebugConsole::Add(options);
}

void FrozenScreenController::Tick() {
    // Emulation needs neither the context nor a location. Without emulation, a missing location or
    // temperature leaves the last factor and storm flag in force.
    float t = temperature;
    if (!emulateTemperature) {
        if (!_ecsContext) return;
        const LocationEntity* location = _ecsContext->Contexts().location.GetLocationEntity();
        if (!location || !location->Has<Temperature>()) return;
        t = location->Get<Temperature>().Value;
    }
    const TemperatureStruct* entry = EntryFor(temperatureConfig, t);
    if (!entry) {
        // Guarded: a table without entries would be read past its end.
        if (!_warned) eng::Log::Warning(EmptyTableWarning);
        _warned = true;
        // An empty table means no frost and no storm, and the warning is logged only once although
        // this runs each update.
        _frozenFactor.SetValue(0);
        _hasThunder.SetValue(false);
        return;
    }
    _frozenFactor.SetValue(entry->factor);
    _hasThunder.SetValue(entry->hasSnowThunder);
}

} // namespace game
