#pragma once
// Switches the location's view between the settlement and one building (its camera and its board).
#include <string>

namespace game {

class ICameraContextSwitchController {
public:
    virtual ~ICameraContextSwitchController() = default;
    // A toggle: from the building view back to the world (whatever the key), else onto the
    // building with that key, opening its board.
    virtual void FocusOnBuild(const std::string& key) = 0;
    // Back to the world camera, closing the open board.
    virtual void FocusOnWorld() = 0;
};

} // namespace game
