#include "game/location/places/LocationPlaces.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

eng::Vector3 TransformPlace::PlacePosition() const { return transform().Position(); }

eng::Quaternion TransformPlace::PlaceRotation() const { return transform().Rotation(); }

} // namespace game
