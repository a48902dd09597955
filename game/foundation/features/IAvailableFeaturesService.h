#pragma once
#include <memory>

#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/features/FeatureType.h"

namespace game {

class IAvailableFeature {
public:
    virtual ~IAvailableFeature() = default;
    // The switch of the feature (made, switched off, when the feature has none yet). Watchers get
    // the current value at once and every later change.
    [[nodiscard]] virtual std::shared_ptr<eng::rx::IReadOnlyReactiveProperty<bool>>
    IsAvailable(FeatureType type) = 0;
};

class IAvailableFeaturesService {
public:
    virtual ~IAvailableFeaturesService() = default;
    // Sets the switch; setting the value it already has changes nothing.
    virtual void AffectAvailable(FeatureType type, bool available) = 0;
};

} // namespace game
