#include "engine/rx/Sources.h"

#include <memory>
#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameTicker.h"

namespace eng::rx {
namespace {

App* BindApp(std::string_view source) {
    if (App::HasCurrent()) return &App::Current();
    Log::Error("{0} needs a running App; it will not emit", source);
    return nullptr;
}

Subscription FromConnection(Connection connection) { return Subscription(std::move(connection)); }

Observable<int64_t> EveryStage(Stage stage, const char* name) {
    return Observable<int64_t>([stage, name](Observer<int64_t> observer) -> Subscription {
        App* app = BindApp(name);
        if (!app || !observer.onNext) return {};
        // The subscriber's own callback sits in the stage's list: one call per frame, nothing between.
        return FromConnection(app->AddFrameHandler(stage, std::move(observer.onNext)));
    });
}

double ValidSeconds(double seconds, std::string_view source) {
    if (seconds >= 0) return seconds;
    Log::Error("{0}({1}): a negative time is taken as 0", source, seconds);
    return 0;
}

struct TimerState {
    Observer<int64_t> observer;
    int64_t startFrame = 0;
    double elapsed = 0;
    int64_t ticks = 0;
    Connection connection;
};

Observable<int64_t> TimeSource(double seconds, TimeKind kind, bool repeat, const char* name) {
    seconds = ValidSeconds(seconds, name);
    return Observable<int64_t>([seconds, kind, repeat, name](Observer<int64_t> observer) -> Subscription {
        App* app = BindApp(name);
        if (!app) return {};
        auto state = std::make_shared<TimerState>();
        state->observer = std::move(observer);
        state->startFrame = app->Time().frameCount + 1;
        std::weak_ptr<TimerState> weak = state;
        state->connection = app->AddHandler(Stage::UpdateObservers, [app, weak, seconds, kind, repeat] {
            const auto s = weak.lock();
            if (!s) return;
            const FrameTime& time = app->Time();
            if (time.frameCount < s->startFrame) return;
            s->elapsed += kind == TimeKind::Scaled ? time.deltaTime : time.unscaledDeltaTime;
            if (s->elapsed + detail::TimeTolerance < seconds) return;
            s->elapsed -= seconds;
            if (repeat) {
                s->observer.Next(s->ticks++);
                return;
            }
            s->connection.Disconnect();
            s->observer.Next(0);
            s->observer.Completed();
        });
        return Disposable::Create([state] { state->connection.Disconnect(); });
    });
}

Observable<bool> SignalSource(Signal<bool>& (App::*signal)(), const char* name) {
    return Observable<bool>([signal, name](Observer<bool> observer) -> Subscription {
        App* app = BindApp(name);
        if (!app) return {};
        return FromConnection(
            (app->*signal)().Connect([observer = std::move(observer)](bool value) { observer.Next(value); }));
    });
}

} // namespace

Observable<int64_t> EveryUpdate() { return EveryStage(Stage::UpdateObservers, "EveryUpdate"); }

Observable<int64_t> EveryLateUpdate() { return EveryStage(Stage::LateUpdateObservers, "EveryLateUpdate"); }

Observable<int64_t> Interval(double seconds, TimeKind kind) {
    return TimeSource(seconds, kind, true, "Interval");
}

Observable<int64_t> Timer(double seconds, TimeKind kind) { return TimeSource(seconds, kind, false, "Timer"); }

Observable<bool> OnApplicationPause() { return SignalSource(&App::PauseSignal, "OnApplicationPause"); }

Observable<bool> OnApplicationFocus() { return SignalSource(&App::FocusSignal, "OnApplicationFocus"); }

} // namespace eng::rx
