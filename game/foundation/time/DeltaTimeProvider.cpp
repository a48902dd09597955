/*
 * Reads the frame and fixed steps from the current App on each call and stores nothing, so a
 * replaced App is followed.
 */
#include "game/foundation/time/DeltaTimeProvider.h"

#include "engine/core/App.h"

namespace game::detail {

float FrameDeltaTimeProvider::DeltaTime() const {
    if (!eng::App::HasCurrent()) return 0;
    return static_cast<float>(eng::App::Current().Time().deltaTime);
}

float FixedDeltaTimeProvider::DeltaTime() const {
    if (!eng::App::HasCurrent()) return 0;
    return static_cast<float>(eng::App::Current().Time().fixedDeltaTime);
}

} // namespace game::detail
