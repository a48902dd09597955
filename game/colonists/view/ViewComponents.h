#pragma once
// The components of a colonist's and the bear's view templates: the markers the entities hold
// (ColonistController, with the anchor of the status indicators; BearController) and the reference
// providers that the view creation reads (the marker, the animation controller, and the view's
// transform provider, made on first request over the marker's transform and kept).
#include <memory>

#include "engine/scene/Component.h"
#include "game/colonists/view/AnimationControllers.h"
#include "game/colonists/view/SimpleTransformProvider.h"
#include "game/foundation/contracts/AgentContracts.h"

namespace game {

class ColonistController final : public eng::Component, public IColonist {
public:
    eng::Transform* _statusIndicatorsTransform = nullptr; // set in the template

    [[nodiscard]] eng::Transform* GetStatusIndicatorsPositions() const override {
        return _statusIndicatorsTransform;
    }
};

class BearController final : public eng::Component, public IBear {};

template <class Marker, class Animation> class RefsProvider : public eng::Component {
public:
    Marker* reference = nullptr; // the view's marker, set in the template
    Animation* animationController = nullptr;

    [[nodiscard]] Animation* AnimationController() const { return animationController; }
    // Null without a marker.
    [[nodiscard]] std::shared_ptr<SimpleTransformProvider> TransformProvider() {
        if (!_transformProvider && reference)
            _transformProvider = std::make_shared<SimpleTransformProvider>(reference->transform());
        return _transformProvider;
    }

private:
    std::shared_ptr<SimpleTransformProvider> _transformProvider;
};

class ColonistRefsProvider final : public RefsProvider<ColonistController, ColonistAnimationController> {
public:
    [[nodiscard]] ColonistController* Colonist() const { return reference; }
};

class BearRefsProvider final : public RefsProvider<BearController, BearAnimationController> {
public:
    [[nodiscard]] BearController* Bear() const { return reference; }
};

} // namespace game
