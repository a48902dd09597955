#pragma once
// A scene component that switches features on and off for the interface events and animations
// bound to it (a button's click, an animation's event); no game code calls it.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "game/foundation/features/FeatureType.h"
#include "game/foundation/features/IAvailableFeaturesService.h"

namespace game {

class FeatureSwitcher final : public eng::Component {
public:
    using InjectMethod = eng::di::Deps<IAvailableFeaturesService>;
    void Construct(std::shared_ptr<IAvailableFeaturesService> availableFeaturesService) {
        _availableFeaturesService = std::move(availableFeaturesService);
    }

    // Forwards to the feature switches; nothing before the component is injected.
    void SwitchFeature(FeatureType feature, bool on) {
        if (_availableFeaturesService) _availableFeaturesService->AffectAvailable(feature, on);
    }

private:
    std::shared_ptr<IAvailableFeaturesService> _availableFeaturesService;
};

} // namespace game
