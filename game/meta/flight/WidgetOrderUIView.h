#pragma once
// An order card of the orders strip as the completion flight reads it: its item views in the order
// of the order's items, each with the loaded picture of its element (null while not loaded) and the
// anchor of its icon on the card.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class WidgetOrderItemUIView final : public eng::Component {
public:
    eng::GameObject* Wrapper = nullptr;
    eng::Transform* iconRoot = nullptr;
};

class WidgetOrderUIView final : public eng::Component {
public:
    std::vector<WidgetOrderItemUIView*> SpawnedElements;
};

} // namespace game
