#pragma once
// Marks a building object whose board GodObserver opens when the object is tapped: the object needs
// a box collider for the tap to find it.
#include <string>

#include "engine/scene/Component.h"

namespace game {

class BoardOpenTrigger final : public eng::Component {
public:
    std::string BuildingId; // the id of the board to open; set by the scene
};

} // namespace game
