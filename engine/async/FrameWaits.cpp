#include "engine/async/FrameWaits.h"

#include "engine/async/FrameScheduler.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/Log.h"

namespace eng::async {
namespace {

Task<> RunWait(FrameWait wait) { co_await wait; }

} // namespace

bool FrameWait::NoApp() {
    Log::Error("A frame wait needs a running App; the wait ends cancelled");
    _canceled = true;
    return true;
}

void FrameWait::ListenForCancel() {
    _registration = _token.RegisterById([this] { OnCanceled(); });
}

void FrameWait::OnCanceled() {
    if (_queue) {
        detail::FrameScheduler::Remove(*_queue, _index);
        _queue = nullptr;
    }
    _registration = 0; // the token drops a callback once it ran
    _canceled = true;
    _handle.resume();
}

void FrameWait::ThrowFailure() const {
    if (_condition && _condition->exception) std::rethrow_exception(_condition->exception);
    throw OperationCanceled();
}

FrameWait::operator Task<>() const { return RunWait(*this); }

FrameWait Frames(int count, CancellationToken token) {
    if (count < 0) {
        Log::Error("Frames({0}): a frame count cannot be negative; not waiting", count);
        count = 0;
    }
    return {FrameWait::Kind::Frames, Timing::Update, count, 0.0, TimeKind::Scaled, std::move(token)};
}

FrameWait Delay(double seconds, TimeKind kind, CancellationToken token) {
    if (!(seconds >= 0)) {
        Log::Error("Delay({0}): a delay cannot be negative; waiting as for 0", seconds);
        seconds = 0;
    }
    return {FrameWait::Kind::Delay, Timing::Update, 0, seconds, kind, std::move(token)};
}

FrameWait Delay(double seconds, CancellationToken token) {
    return Delay(seconds, TimeKind::Scaled, std::move(token));
}

FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    if (!predicate) {
        Log::Error("WaitUntil without a condition; the wait ends at the next Update");
        predicate = [] { return true; };
    }
    return {FrameWait::Kind::Until, Timing::Update,  0, 0.0, TimeKind::Scaled,
            std::move(predicate),   std::move(token)};
}

} // namespace eng::async
