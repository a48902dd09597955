/*
 * Builds streams that do nothing until subscribed: each factory captures its settings in a lambda,
 * and BindApp looks up the current App at every subscription. Frame and signal streams connect a
 * callback to that App directly, while timed ones hand a fresh TimerState to its TimerQueue. The
 * Subscription returned ends that link.
 */
#include "engine/rx/Sources.h"

#include <memory>
#include <string_view>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameTicker.h"
#include "engine/rx/TimerQueue.h"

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
        // An observer without onNext has nothing to put in the stage's list, so it gets an empty
        // Subscription.
        if (!app || !observer.onNext) return {};
        // The subscriber's own callback sits in the stage's list: one call per frame, nothing between.
        return FromConnection(app->AddFrameHandler(stage, std::move(observer.onNext)));
    });
}

double ValidSeconds(double seconds, std::string_view source) {
    // NaN fails this comparison too, so it also becomes 0 and never reaches a deadline.
    if (seconds >= 0) return seconds;
    Log::Error("{0}({1}): a negative time is taken as 0", source, seconds);
    return 0;
}

Observable<int64_t> TimeSource(double seconds, TimeKind kind, bool repeat, const char* name) {
    // Checked when the stream is built, so a negative time logs once however many subscribers
    // follow.
    seconds = ValidSeconds(seconds, name);
    return Observable<int64_t>([seconds, kind, repeat, name](Observer<int64_t> observer) -> Subscription {
        App* app = BindApp(name);
        if (!app) return {};
        auto timer = std::make_shared<detail::TimerState>();
        timer->observer = std::move(observer);
        timer->seconds = seconds;
        timer->repeat = repeat;
        // The number indexes the queue's heaps and running sums, scaled at 0 and unscaled at 1.
        timer->kind = kind == TimeKind::Scaled ? 0 : 1;
        detail::TimerQueue::For(*app)->Start(timer);
        // The queue's entries are weak, so this capture is what keeps the timer alive between
        // ticks.
        return Disposable::Create([timer] { timer->Stop(); });
    });
}

// The signal comes as a member pointer because its App is known only at subscription.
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
