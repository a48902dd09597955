#pragma once
// An App for tests: a manual clock and frames driven by hand.
#include <memory>

#include "engine/core/App.h"

namespace eng::test {

class TestApp {
public:
    explicit TestApp(std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>())
        : _clock(std::move(clock)), _app(_clock) {}

    // Runs n frames of dt real seconds each.
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i)
            _app.Step(dt);
    }
    void Frame(double dt = 1.0 / 60) { _app.Step(dt); }

    [[nodiscard]] App& app() { return _app; }
    [[nodiscard]] ManualClock& clock() { return *_clock; }
    [[nodiscard]] const FrameTime& Time() const { return _app.Time(); }
    // The same, as the services that read the frame time hold it (it lives as long as the app).
    [[nodiscard]] std::shared_ptr<const FrameTime> FrameTimePtr() const {
        return std::shared_ptr<const FrameTime>(std::shared_ptr<const FrameTime>(), &_app.Time());
    }

private:
    std::shared_ptr<ManualClock> _clock;
    App _app;
};

} // namespace eng::test
