/*
 * Reads the current App's frame loop for the debounce operators and falls back to zero or false
 * without an App.
 */
#include "engine/rx/FrameTicker.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"

namespace eng::rx::detail {

bool FrameTicker::Start(std::function<void()> handler, std::string_view user) {
    // A failed start is not final: the debounce tries again on its next value, because Running()
    // is still false.
    if (!App::HasCurrent()) {
        Log::Error("{0} needs a running App; it will not emit", user);
        return false;
    }
    _connection = App::Current().AddHandler(Stage::UpdateObservers, std::move(handler));
    return true;
}

int64_t FrameTicker::Frame() { return App::HasCurrent() ? App::Current().Time().frameCount : 0; }

int64_t FrameTicker::FirstUpdateFrame() {
    if (!App::HasCurrent()) return 0;
    const App& app = App::Current();
    const Stage stage = app.CurrentStage();
    const int64_t frame = app.Time().frameCount;
    // In frame 10, a stage before UpdateComponents gives 10; UpdateComponents, a later stage or
    // Stage::Count gives 11.
    if (stage != Stage::Count && stage < Stage::UpdateComponents) return frame;
    return frame + 1;
}

double FrameTicker::Delta(TimeKind kind) {
    if (!App::HasCurrent()) return 0;
    const FrameTime& time = App::Current().Time();
    return kind == TimeKind::Scaled ? time.deltaTime : time.unscaledDeltaTime;
}

} // namespace eng::rx::detail

namespace eng::rx::detail {
void ReportBadArgument(std::string_view message) { Log::Error(message); }
} // namespace eng::rx::detail
