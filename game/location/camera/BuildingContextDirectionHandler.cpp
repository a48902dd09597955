/*
 * Converts the three angles to a quaternion and sets it as this object's own rotation.
 */
#include "game/location/camera/BuildingContextDirectionHandler.h"

#include "engine/scene/GameObject.h"

namespace game {

void BuildingContextDirectionHandler::ApplyWorldRotation(eng::Vector3 angles) {
    transform().SetRotation(eng::Quaternion::Euler(angles.x, angles.y, angles.z));
}

} // namespace game
