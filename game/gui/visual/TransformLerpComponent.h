#pragma once
// Puts its own object between a start and the `to` transform every frame, at `factor` (usually
// driven by an engine animation) clamped to 0..1. The start is fromPosition when
// handleFromTransform is set, else the `from` transform's world position.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace eng {
class Transform;
}

namespace game {

class TransformLerpComponent final : public eng::Component {
public:
    // Reads false; writing any value stores the current world position into fromPosition.
    [[nodiscard]] bool SetCurrentFromPosition() const { return false; }
    void SetCurrentFromPosition(bool);

    // ---- scene data ---------------------------------------------------------------------------
    float factor = 0;
    eng::Transform* from = nullptr;
    eng::Transform* to = nullptr;
    bool handleFromTransform = false;
    eng::Vector3 fromPosition;

protected:
    void Update() override;
};

} // namespace game
