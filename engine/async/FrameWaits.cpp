/*
 * Handles the less common paths of a frame wait and builds the waits callers ask for. Suspend
 * queues either the bare coroutine handle or, through Enqueue, a full entry pointing back at the
 * wait. An entry ends when the pump resumes it, when OnCanceled resumes it from the token, or when
 * Leave withdraws it on destruction. The bits in _flags record which cleanup is still owed and
 * which exception Resumed must throw.
 */
#include "engine/async/FrameWaits.h"

#include "engine/async/FrameScheduler.h"
#include "engine/async/OperationCanceled.h"
#include "engine/core/Log.h"

namespace eng::async {
namespace {

// The parameter lives in the coroutine frame, so the address the scheduler keeps stays valid while
// suspended.
Task<> RunWait(FrameWait wait) { co_await wait; }

} // namespace

bool FrameWait::ReadyWithExtra() {
    if ((_flags & HasExtra) && _extra.token.IsCancellationRequested()) {
        _flags |= Canceled;
        return true;
    }
    return GetKind() == Kind::Frames && _frames <= 0;
}

bool FrameWait::Suspend(std::coroutine_handle<> handle, const void* owner) {
    detail::FrameScheduler* const scheduler = detail::FrameScheduler::Current();
    if (!scheduler) {
        Log::Error("A frame wait needs a running App; the wait ends cancelled");
        _flags |= Canceled;
        return false;
    }
    // A bare handle cannot be withdrawn, so the scheduler must own the frame and nothing may
    // cancel the wait.
    if (_flags == 0 && GetKind() == Kind::Frames && _frames == 1 && owner == scheduler &&
        scheduler->TryAddHandle(GetTiming(), handle))
        return true;
    Enqueue(*scheduler, handle);
    return true;
}

void FrameWait::Enqueue(detail::FrameScheduler& scheduler, std::coroutine_handle<> handle) {
    // The entry takes a delay's seconds before the handle takes their place.
    scheduler.Add(*this);
    _handle = handle.address();
    if (_flags & HasExtra) {
        _registration = _extra.token.RegisterById([this] { OnCanceled(); });
        if (_registration != 0) _flags |= Registered;
    }
}

void FrameWait::Leave() noexcept {
    if (_flags & Queued) detail::FrameScheduler::Remove(*_queue, _index);
    // _extra sits in a union, so it is destroyed by hand, after its token has been used to
    // unregister.
    if (_flags & HasExtra) {
        if (_flags & Registered) _extra.token.Unregister(_registration);
        _extra.~Extra();
    }
}

void FrameWait::Resumed() {
    if (_flags & Registered) {
        _flags &= static_cast<uint8_t>(~Registered);
        _extra.token.Unregister(_registration);
    }
    if (_flags & Failed) std::rethrow_exception(_extra.condition->exception);
    if (_flags & Canceled) throw OperationCanceled();
}

void FrameWait::OnCanceled() {
    if (_flags & Queued) detail::FrameScheduler::Remove(*_queue, _index);
    // The token drops a callback once it ran.
    _flags = static_cast<uint8_t>((_flags & ~(Queued | Registered)) | Canceled);
    // Must come last: the resumed flow reads the flags set above and may destroy this wait.
    std::coroutine_handle<>::from_address(_handle).resume();
}

// Runs a copy, leaving this wait unqueued.
FrameWait::operator Task<>() const { return RunWait(*this); }

int64_t NextFramePump(Timing timing) {
    const detail::FrameScheduler* const scheduler = detail::FrameScheduler::Current();
    return scheduler ? scheduler->FirstPumpFrame(timing) : -1;
}

FrameWait Frames(int count, CancellationToken token) {
    if (count < 0) {
        Log::Error("Frames({0}): a frame count cannot be negative; not waiting", count);
        count = 0;
    }
    // With 11 as the first pump frame, a count of 5 ends at 11 + 5 - 1 = 15.
    return {FrameWait::Kind::Frames, Timing::Update, count, 0.0, TimeKind::Scaled, std::move(token)};
}

FrameWait Delay(double seconds, TimeKind kind, CancellationToken token) {
    // Written negated so that NaN is caught too. A zero delay still suspends until a later frame's
    // Update.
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
        // Calling an empty std::function would throw and end the wait with that exception.
        predicate = [] { return true; };
    }
    return {FrameWait::Kind::Until, Timing::Update,  0, 0.0, TimeKind::Scaled,
            std::move(predicate),   std::move(token)};
}

} // namespace eng::async
