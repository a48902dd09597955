#pragma once
// Anchors of the location scene for the level and orders views.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

class RootsProvider final : public eng::Component {
public:
    eng::Transform* levelRoot = nullptr;
    eng::Transform* ordersRoot = nullptr;

    [[nodiscard]] eng::Transform* LevelRoot() const { return levelRoot; }
    [[nodiscard]] eng::Transform* OrdersRoot() const { return ordersRoot; }
};

} // namespace game
