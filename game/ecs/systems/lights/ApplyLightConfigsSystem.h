#pragma once
// The scene's lights over the day.
//
// Every frame, for each location entity with LocationFactor, LocationLightsProvider and
// LocationLightConfigs: each light of the provider, in its order, that has a configuration under
// its ID gets the configuration's colour gradient at the day factor f, then its intensity curve at
// f x 24 (the hour of the day). A light without a configuration keeps its scene values.
//
// The designer keys of a configuration are joined by straight segments (the curve) and blended (the
// gradient); both are built once per configuration and kept while it is in force.
#include <map>
#include <memory>

#include "engine/ecs/Group.h"
#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "game/ecs/contexts/ContextsFwd.h"
#include "game/ecs/contexts/LocationContext.h"
#include "game/ecs/extensions/BufferedExecuteSystem.h"
#include "game/foundation/contracts/LocationTimeConfig.h"

namespace game {

class ApplyLightConfigsSystem final : public BufferedExecuteSystem<LocationEntity> {
public:
    explicit ApplyLightConfigsSystem(Contexts& contexts);

    void Execute() override;
    void TearDown() override;

    // The configuration's intensity keys (hour, value) as a curve of straight segments.
    [[nodiscard]] static eng::AnimationCurve IntensityCurve(const LightConfig& config);
    // The configuration's colour keys (day factor, colour with alpha) as a blending gradient.
    [[nodiscard]] static eng::Gradient ColorGradient(const LightConfig& config);

private:
    struct Evaluators {
        std::shared_ptr<const LightConfig> config; // keeps the key of the cache alive
        eng::AnimationCurve intensity;
        eng::Gradient color;
    };

    const Evaluators& For(const std::shared_ptr<const LightConfig>& config);

    eng::ecs::TypedGroup<LocationEntity>& _locations;
    std::map<const LightConfig*, Evaluators> _evaluators;
};

} // namespace game
