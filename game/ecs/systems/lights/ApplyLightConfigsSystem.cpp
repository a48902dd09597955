/*
 * Turns the designer keys of light configurations into evaluators and sets the scene's lights from
 * them. Execute asks For for the evaluators of a configuration; For builds them with
 * IntensityCurve and ColorGradient at first use and finds them in its map afterwards.
 */
#include "game/ecs/systems/lights/ApplyLightConfigsSystem.h"

#include <algorithm>
#include <vector>

#include "engine/render/Light.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/foundation/contracts/LocationSceneContracts.h"

namespace game {

ApplyLightConfigsSystem::ApplyLightConfigsSystem(Contexts& contexts)
    : _locations(LocationContextOf(contexts).GetGroup(LocationMatcher::AllOf(
          {LocationComponentsLookup::LocationFactor, LocationComponentsLookup::LocationLightsProvider,
           LocationComponentsLookup::LocationLightConfigs}))) {}

eng::AnimationCurve ApplyLightConfigsSystem::IntensityCurve(const LightConfig& config) {
    std::vector<eng::Keyframe> keys;
    keys.reserve(config.intensity.size());
    for (const CurveKeyframe& key : config.intensity)
        keys.push_back({key.time, key.value, 0, 0});
    // The slopes below are taken between neighbours, so the keys must be in time order; keys of
    // equal time keep their configured order.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    // Each segment's end tangents are its own slope, so the curve is a straight line between keys.
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const float span = keys[i + 1].time - keys[i].time;
        // Keys (6, 1) and (12, 4) give 3 / 6 = 0.5. Two keys at the same time have no span to
        // divide by and get 0.
        const float slope = span > 0 ? (keys[i + 1].value - keys[i].value) / span : 0.0f;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return eng::AnimationCurve(std::move(keys));
}

eng::Gradient ApplyLightConfigsSystem::ColorGradient(const LightConfig& config) {
    std::vector<eng::GradientColorKey> colors;
    std::vector<eng::GradientAlphaKey> alphas;
    for (const GradientColorKey& key : config.color) {
        colors.push_back({key.color, key.time});
        alphas.push_back({key.color.a, key.time});
    }
    return eng::Gradient(std::move(colors), std::move(alphas));
}

// Expects a non-null configuration, which Execute checks. The map is keyed by address, and each
// entry shares ownership of its configuration, so the address cannot pass to another object while
// the entry exists. The returned reference holds until TearDown, as a std::map does not move its
// elements on insertion.
const ApplyLightConfigsSystem::Evaluators&
ApplyLightConfigsSystem::For(const std::shared_ptr<const LightConfig>& config) {
    auto found = _evaluators.find(config.get());
    if (found == _evaluators.end())
        found =
            _evaluators
                .emplace(config.get(), Evaluators{config, IntensityCurve(*config), ColorGradient(*config)})
                .first;
    return found->second;
}

void ApplyLightConfigsSystem::Execute() {
    _locations.GetEntities(Buffer);
    for (LocationEntity* location : Buffer) {
        const float factor = location->Get<LocationFactorComponent>().Value;
        const auto& configs = location->Get<LocationLightConfigsComponent>().Value;
        const std::shared_ptr<ILocationLightsProvider>& provider =
            location->Get<LocationLightsProvider>().Value;
        if (!provider) continue;
        for (ILocationLightIdentifier* identifier : provider->Elements()) {
            if (!identifier) continue;
            const auto config = configs.find(identifier->ID());
            if (config == configs.end() || !config->second) continue;
            eng::Light* light = identifier->Light();
            if (!light) continue;
            const Evaluators& evaluators = For(config->second);
            // The two scales differ: a factor of 0.25 reads the colour at 0.25 and the intensity
            // at 0.25 x 24 = hour 6.
            light->SetColor(evaluators.color.Evaluate(factor));
            light->SetIntensity(evaluators.intensity.Evaluate(factor * 24.0f));
        }
    }
}

void ApplyLightConfigsSystem::TearDown() {
    BufferedExecuteSystem::TearDown();
    // Also gives up the shared ownership of the configurations.
    _evaluators.clear();
}

} // namespace game
