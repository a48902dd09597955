#pragma once
// An App driven by hand with its tween manager, and a value for tweens to drive.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/tween/TweenManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestApp.h"

namespace eng::tween::test {

class TweenFixture : public ::testing::Test {
protected:
    std::function<void(float)> Into(float& target) {
        return [&target](float v) { target = v; };
    }
    std::function<void()> Record(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    void Frames(int n, double dt) { app.Frames(n, dt); }

    eng::test::LogCapture log;
    eng::test::TestApp app;
    TweenManager& tweens = TweenManager::Of(app.app());
    std::vector<std::string> events;
};

} // namespace eng::tween::test
