#pragma once

namespace game {

// Which virtual camera of the location is live: the world camera the player drags, or the context
// camera framing one building.
enum class CameraState { World = 0, Build = 1 };

} // namespace game
