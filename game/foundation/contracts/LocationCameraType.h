#pragma once

namespace game {

// The ids under which a location's container holds its two cameras: the interface camera and the
// world camera.
enum class LocationCameraType { UI = 0, World = 1 };

} // namespace game
