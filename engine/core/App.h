#pragma once
// The frame loop. One App per process (tests make one per test). Step(dt) runs one frame:
//
//   Input -> SceneWork -> Start -> Update pump -> LateUpdate pump -> EndOfFrame -> Render
//
// and each pump runs four stages in order: components, every-frame observers, DI tickables,
// async continuations. Modules plug into a stage with AddHandler; handlers of one stage run in the
// order they were added, on a snapshot taken when the stage begins (a handler added while the
// stage runs starts in the next frame). Work posted with Post runs in the next pump of its timing:
// work posted during a pump waits for the next frame's pump of that timing. After the frame, what
// the heap grew by is put in huge pages (HeapPages).
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/HeapPages.h"
#include "engine/core/Signal.h"

namespace eng {

enum class Timing { Update, LateUpdate };

enum class Stage {
    Input,
    SceneWork,
    Start,
    UpdateComponents,
    UpdateObservers,
    UpdateTickables,
    UpdateContinuations,
    LateUpdateComponents,
    LateUpdateObservers,
    LateUpdateTickables,
    LateUpdateContinuations,
    EndOfFrame,
    Render,
    Count
};

// Frame time as the game reads it. Scaled values stop at time scale 0; unscaled ones do not.
struct FrameTime {
    double deltaTime = 0;         // last frame, scaled
    double unscaledDeltaTime = 0; // last frame, real
    double fixedDeltaTime = 0.02; // the fixed step (read only by a few providers)
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start (realtimeSinceStartup)
    int64_t frameCount = 0;       // frames begun; the first Step makes it 1
    float timeScale = 1;
};

class App {
public:
    explicit App(std::shared_ptr<Clock> clock = std::make_shared<SystemClock>());
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The live App (the most recently constructed one still alive).
    [[nodiscard]] static App& Current();
    [[nodiscard]] static bool HasCurrent();

    // Runs one frame of the given real duration.
    void Step(double unscaledDt);

    [[nodiscard]] const FrameTime& Time() const { return _time; }
    // Clamped to 0..100.
    void SetTimeScale(float scale);
    [[nodiscard]] Clock& GetClock() const { return *_clock; }
    [[nodiscard]] std::shared_ptr<Clock> ClockPtr() const { return _clock; }

    // The stage currently running, Stage::Count between frames.
    [[nodiscard]] Stage CurrentStage() const { return _stage; }

    [[nodiscard]] Connection AddHandler(Stage stage, std::function<void()> handler);
    // The same, for a handler that takes the frame count (the every-frame streams hand their
    // subscribers' own callbacks here, one call per frame each).
    [[nodiscard]] Connection AddFrameHandler(Stage stage, std::function<void(const int64_t&)> handler);
    // Queues work for the next pump of the timing (continuation stage of Update or LateUpdate).
    void Post(Timing timing, std::function<void()> work);

    // Application signals; tests raise them by hand. Pause: true when going to the background.
    Signal<bool>& PauseSignal() { return _pause; }
    Signal<bool>& FocusSignal() { return _focus; }
    void RaisePause(bool paused) { _pause.Emit(paused); }
    void RaiseFocus(bool focused) { _focus.Emit(focused); }
    // Raised once when the process is about to end (window closed, signal, end of a headless run).
    Signal<>& QuitSignal() { return _quit; }
    void Quit();
    [[nodiscard]] bool QuitRequested() const { return _quitRequested; }

private:
    void RunStage(Stage stage);
    void RunContinuations(Timing timing, size_t count);

    std::shared_ptr<Clock> _clock;
    FrameTime _time;
    Stage _stage = Stage::Count;
    std::vector<Signal<const int64_t&>> _stages;
    std::deque<std::function<void()>> _posted[2];
    Signal<bool> _pause;
    Signal<bool> _focus;
    Signal<> _quit;
    bool _quitRequested = false;
    HeapPages _heapPages;
    App* _previous = nullptr;
};

} // namespace eng
