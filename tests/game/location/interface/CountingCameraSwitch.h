#pragma once
// A camera switch that only counts what it is asked: the buildings focused and the returns to
// the world.
#include <string>
#include <vector>

#include "game/location/camera/ICameraContextSwitchController.h"

namespace game::test {

class CountingCameraSwitch final : public ICameraContextSwitchController {
public:
    void FocusOnBuild(const std::string& key) override { builds.push_back(key); }
    void FocusOnWorld() override { ++worlds; }
    std::vector<std::string> builds;
    int worlds = 0;
};

} // namespace game::test
