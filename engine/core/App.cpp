#include "engine/core/App.h"

#include <algorithm>
#include <cassert>
#include <unordered_map>

#include "engine/core/AppStates.h"

namespace eng {
namespace {
App* g_current = nullptr;

// The run state of each live App: made by its constructor, destroyed by its
// destructor.
std::unordered_map<const App*, std::unique_ptr<AppStates>>& LiveStates() {
    // Never destroyed: an App that ends after the statics (a static one) still
    // finds it.
    static auto* const states = new std::unordered_map<const App*, std::unique_ptr<AppStates>>();
    return *states;
}

} // namespace

AppStates& StatesOf(const App& app) { return *LiveStates().at(&app); }

App::App(std::shared_ptr<Clock> clock)
    : _clock(std::move(clock)), _stages(static_cast<size_t>(Stage::Count)) {
    LiveStates()[this] = std::make_unique<AppStates>();
    _previous = g_current;
    g_current = this;
}

App::~App() {
    if (g_current == this) g_current = _previous;
    // Out of the table before it goes, so that what its states do as they go sees
    // this App gone.
    std::unique_ptr<AppStates> states = std::move(LiveStates()[this]);
    LiveStates().erase(this);
}

App& App::Current() {
    assert(g_current && "no App is alive");
    return *g_current;
}

bool App::HasCurrent() { return g_current != nullptr; }

void App::SetTimeScale(float scale) { _time.timeScale = std::clamp(scale, 0.0f, 100.0f); }

Connection App::AddHandler(Stage stage, std::function<void()> handler) {
    return _stages[static_cast<size_t>(stage)].Connect([h = std::move(handler)](const int64_t&) { h(); });
}

Connection App::AddFrameHandler(Stage stage, std::function<void(const int64_t&)> handler) {
    return _stages[static_cast<size_t>(stage)].Connect(std::move(handler));
}

void App::Post(Timing timing, std::function<void()> work) {
    _posted[static_cast<int>(timing)].push_back(std::move(work));
}

void App::RunStage(Stage stage) {
    _stage = stage;
    _stages[static_cast<size_t>(stage)].Emit(_time.frameCount);
}

void App::RunContinuations(Timing timing, size_t count) {
    // Only what was queued before this pump began; work queued during the pump
    // waits a frame.
    auto& queue = _posted[static_cast<int>(timing)];
    size_t n = count;
    while (n-- > 0 && !queue.empty()) {
        auto work = std::move(queue.front());
        queue.pop_front();
        work();
    }
}

void App::Step(double unscaledDt) {
    if (unscaledDt < 0) unscaledDt = 0;
    _time.frameCount += 1;
    _time.unscaledDeltaTime = unscaledDt;
    _time.deltaTime = unscaledDt * _time.timeScale;
    _time.unscaledTime += unscaledDt;
    _time.time += _time.deltaTime;

    RunStage(Stage::Input);
    RunStage(Stage::SceneWork);
    RunStage(Stage::Start);

    const size_t updateWork = _posted[static_cast<int>(Timing::Update)].size();
    RunStage(Stage::UpdateComponents);
    RunStage(Stage::UpdateObservers);
    RunStage(Stage::UpdateTickables);
    _stage = Stage::UpdateContinuations;
    RunContinuations(Timing::Update, updateWork);
    RunStage(Stage::UpdateContinuations);

    const size_t lateWork = _posted[static_cast<int>(Timing::LateUpdate)].size();
    RunStage(Stage::LateUpdateComponents);
    RunStage(Stage::LateUpdateObservers);
    RunStage(Stage::LateUpdateTickables);
    _stage = Stage::LateUpdateContinuations;
    RunContinuations(Timing::LateUpdate, lateWork);
    RunStage(Stage::LateUpdateContinuations);

    RunStage(Stage::EndOfFrame);
    RunStage(Stage::Render);
    _stage = Stage::Count;
    _heapPages.Tend();
}

void App::Quit() {
    if (_quitRequested) return;
    _quitRequested = true;
    _quit.Emit();
}

} // namespace eng
