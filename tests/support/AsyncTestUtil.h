#pragma once
// Helpers for tests of coroutine flows: a probe that counts destroyed frames and a record of where
// (frame, stage) a flow resumed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/App.h"

namespace eng::test {

// Put one in a coroutine's locals: the counter goes up when the frame is destroyed.
class FrameProbe {
public:
    explicit FrameProbe(std::shared_ptr<int> destroyed) : _destroyed(std::move(destroyed)) {}
    FrameProbe(const FrameProbe&) = delete;
    FrameProbe& operator=(const FrameProbe&) = delete;
    ~FrameProbe() { ++*_destroyed; }

private:
    std::shared_ptr<int> _destroyed;
};

struct ResumePoint {
    int64_t frame = -1;
    Stage stage = Stage::Count;
    bool operator==(const ResumePoint&) const = default;
};

// Where the current App is right now.
inline ResumePoint Here() {
    const App& app = App::Current();
    return {app.Time().frameCount, app.CurrentStage()};
}

// A shared log of lines written by flows and by the test.
using Trace = std::shared_ptr<std::vector<std::string>>;
inline Trace MakeTrace() { return std::make_shared<std::vector<std::string>>(); }

} // namespace eng::test
