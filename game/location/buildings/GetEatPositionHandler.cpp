/*
 * Reads the target's transform anew on each call, so a target that moves is followed; nothing is
 * cached.
 */
#include "game/location/buildings/GetEatPositionHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

eng::Vector3 GetEatPositionHandler::Position() const {
    if (target == nullptr) {
        eng::Log::Error("GetEatPositionHandler on '{0}' has no target", gameObject().Name());
        return eng::Vector3::Zero();
    }
    return target->transform().Position();
}

} // namespace game
