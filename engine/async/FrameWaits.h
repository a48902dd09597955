#pragma once
// Waits on the frame loop: NextFrame, Frames, Delay, WaitUntil.
//
//   co_await NextFrame();                                 // the next Update pump
//   co_await Frames(5, token);                            // started in frame N: frame N+5's Update
//   co_await Delay(0.3, TimeKind::Scaled, token);         // game time, stops at time scale 0
//   auto ready = WaitUntil([this] { return _ready; }, token);
//   co_await ready;                                       // polled once per Update; the lambda is
//                                                         // kept out of the co_await (GCC 12 bug)
//   const bool finished = co_await SuppressCancel(Delay(3.0, token));   // quiet form
//
// Each returns a FrameWait: a light awaitable (nothing allocated but WaitUntil's condition) that
// starts counting when awaited; convert it to Task<> (implicitly, or by passing it where a Task<> is
// expected) to start it at once and use it as a task, e.g. in WhenAny. Resumption happens in the
// App's UpdateContinuations stage (LateUpdateContinuations for NextFrame(Timing::LateUpdate)), in
// the order waits started.
//
// - NextFrame / Frames(n): n pumps of the timing. Awaited during a frame's Update pump (or later in
//   the frame, or between frames), the first pump counted is the next frame's; awaited before the
//   pump in the same frame (input, scene work, Start), it is this frame's. Frames(0) does not wait.
// - Delay: adds each frame's delta (scaled or unscaled) from the next frame on, and resumes at the
//   first Update at which the sum reaches the delay (a 1e-9 s tolerance absorbs rounding of
//   repeated frame deltas).
// - WaitUntil: the predicate runs once per Update pump from the coming one on (not at the await);
//   an exception from it ends the wait with that exception.
//
// Cancellation: when the token is cancelled the wait leaves the scheduler at once and the awaiting
// flow resumes inside Cancel() with OperationCanceled; a token already cancelled ends the wait
// without suspending. The quiet form of every wait is SuppressCancel (engine/async/SuppressCancel.h).
// Bad input (negative counts or delays) writes an error line and waits as for zero; waiting with no
// App alive writes an error line and ends the wait cancelled.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/FrameScheduler.h"
#include "engine/async/Task.h"
#include "engine/core/App.h"
#include "engine/rx/TimeKind.h"

namespace eng::async {

// The awaitable of the frame waits. The hot path (await, resume) is inline: a frame pump resumes
// thousands of these. A token that can cancel and a condition live in a part of their own, made
// only for the waits that have them, and one byte of flags says what a wait has and did: a
// next-frame wait with neither sets up three fields and reads one byte when it resumes and ends.
class [[nodiscard]] FrameWait {
public:
    enum class Kind : uint8_t { Frames, Delay, Until };

    FrameWait(Kind kind, Timing timing, int frames, double seconds, TimeKind timeKind,
              std::function<bool()> predicate, CancellationToken token)
        : FrameWait(kind, timing, frames, seconds, timeKind) {
        MakeExtra(std::move(token), std::make_unique<Condition>(Condition{std::move(predicate), {}}));
    }
    // A frame count or delay (no condition), with or without a token.
    FrameWait(Kind kind, Timing timing, int frames, double seconds, TimeKind timeKind) noexcept
        : _frames(kind == Kind::Frames ? frames : 0), _shape(Shape(kind, timing, timeKind)) {
        if (kind == Kind::Delay) _seconds = seconds;
    }
    FrameWait(Kind kind, Timing timing, int frames, double seconds, TimeKind timeKind,
              CancellationToken&& token) noexcept
        : FrameWait(kind, timing, frames, seconds, timeKind) {
        // A token that can never cancel changes nothing about the wait.
        if (token.CanBeCanceled()) MakeExtra(std::move(token), nullptr);
    }
    // Copyable until awaited (a copy is a fresh wait).
    FrameWait(const FrameWait& other) : _frames(other._frames), _shape(other._shape) {
        if (GetKind() == Kind::Delay) _seconds = other._seconds;
        if (other._flags & HasExtra)
            MakeExtra(other._extra.token,
                      other._extra.condition
                          ? std::make_unique<Condition>(Condition{other._extra.condition->predicate, {}})
                          : nullptr);
    }
    FrameWait& operator=(const FrameWait&) = delete;
    ~FrameWait() {
        if (_flags != 0) [[unlikely]]
            Leave();
    }

    bool await_ready() {
        if (_flags != 0) [[unlikely]]
            return ReadyWithExtra();
        return GetKind() == Kind::Frames && _frames <= 0;
    }
    template <typename Promise>
    [[gnu::always_inline]] bool await_suspend(std::coroutine_handle<Promise> handle) {
        if constexpr (std::is_base_of_v<detail::TaskPromiseBase, Promise>) {
            // One pump, no token or condition, awaited inside the pump of the scheduler that owns
            // the frame (so only it can destroy the frame): the handle alone is queued.
            void* const owner = handle.promise().Owner();
            if (_flags == 0 && GetKind() == Kind::Frames && _frames == 1 &&
                owner == detail::FrameScheduler::PumpingOwner()) [[likely]] {
                static_cast<detail::FrameScheduler*>(owner)->AddHandle(GetTiming(), handle);
                return true;
            }
            return Suspend(handle, owner);
        } else {
            return Suspend(handle, nullptr);
        }
    }
    void await_resume() {
        // The same test as the destructor's: a plain wait tests its flags once.
        if (_flags != 0) [[unlikely]]
            Resumed();
    }

    // Starts the wait now as a task.
    operator Task<>() const; // NOLINT(google-explicit-constructor): a wait is usable where a task is

private:
    friend class detail::FrameScheduler;

    struct Condition {
        std::function<bool()> predicate;
        std::exception_ptr exception; // what the predicate threw
    };
    // The kind and the time kind as a queued wait's entry takes them (the low bits of its address),
    // and the timing: one byte, written and read as one. Only a delay has a time kind, so a frame
    // count's first word (count, shape, flags) is the count alone.
    static constexpr uint8_t ScaledBit = 4;
    static constexpr uint8_t LateBit = 8;
    static constexpr uint8_t Shape(Kind kind, Timing timing, TimeKind timeKind) {
        return static_cast<uint8_t>(static_cast<uint8_t>(kind) |
                                    (kind == Kind::Delay && timeKind == TimeKind::Scaled ? ScaledBit : 0) |
                                    (timing == Timing::LateUpdate ? LateBit : 0));
    }
    [[nodiscard]] Kind GetKind() const { return static_cast<Kind>(_shape & 3); }
    [[nodiscard]] Timing GetTiming() const {
        return (_shape & LateBit) != 0 ? Timing::LateUpdate : Timing::Update;
    }

    // A token that can cancel and a condition, when the wait has either.
    struct Extra {
        CancellationToken token;
        std::unique_ptr<Condition> condition;
    };

    // What the wait has and did beyond a plain handle in the pump's list; all clear on the common
    // path, so that setting up, resuming and ending such a wait reads and writes little.
    static constexpr uint8_t HasExtra = 1;   // _extra is alive
    static constexpr uint8_t Queued = 2;     // in a pump's entries: _queue, _index and _handle are set
    static constexpr uint8_t Registered = 4; // a cancel callback on the token: _registration is set
    static constexpr uint8_t Canceled = 8;   // ends with OperationCanceled
    static constexpr uint8_t Failed = 16;    // the condition threw (its exception is kept)

    void MakeExtra(CancellationToken token, std::unique_ptr<Condition> condition) noexcept {
        new (&_extra) Extra{std::move(token), std::move(condition)};
        _flags = HasExtra;
    }
    [[nodiscard]] Condition* GetCondition() const {
        return (_flags & HasExtra) ? _extra.condition.get() : nullptr;
    }

    [[gnu::noinline]] bool ReadyWithExtra();
    // The rest of await_suspend; `owner` is the scheduler that owns the awaiting frame, if known.
    // False (not suspended) when no App is alive.
    [[gnu::noinline]] bool Suspend(std::coroutine_handle<> handle, const void* owner);
    void Enqueue(detail::FrameScheduler& scheduler, std::coroutine_handle<> handle);
    [[gnu::noinline]] void Leave() noexcept;
    [[gnu::noinline]] void Resumed();
    void OnCanceled();

    // A flow makes a wait at every co_await: the members a plain next-frame wait uses come first and
    // are the only ones set up (one word); the rest are written when the wait needs them (see _flags).
    int _frames; // frame counts: the pumps to wait
    uint8_t _shape;
    uint8_t _flags = 0;
    uint32_t _index; // in *_queue, while Queued
    union {
        double _seconds; // delays, until queued (the pump's entry takes it)
        void* _handle;   // while Queued: the awaiting frame (a handle's address)
    };
    detail::FrameScheduler::Queue* _queue; // while Queued
    uint64_t _registration;                // the cancel callback's id on the token, while Registered
    union {
        Extra _extra; // while HasExtra
    };
};

namespace detail {
// Inline: a frame pump queues thousands of waits.
inline void FrameScheduler::Add(FrameWait& wait) {
    static_assert(alignof(FrameWait) > Entry::KindMask + Entry::ScaledBit - 1);
    static_assert(FrameWait::ScaledBit == Entry::ScaledBit);
    const uint8_t shape = wait._shape;
    const Timing timing = wait.GetTiming();
    const int t = static_cast<int>(timing);
    const bool delay = wait.GetKind() == FrameWait::Kind::Delay;
    // Delays go to their time kind's queue (a delay waits on the Update pump).
    Queue& queue = delay ? _delays[(shape & Entry::ScaledBit) ? 0 : 1] : *_adding[t];
    Entry& entry = queue.Next();
    entry.bits = reinterpret_cast<uintptr_t>(&wait) | (shape & (Entry::KindMask | Entry::ScaledBit));
    entry.handlesBefore = static_cast<uint32_t>(_handles[t].size());
    entry.order = _nextOrder++;
    switch (wait.GetKind()) {
    case FrameWait::Kind::Frames:
        entry.startFrame = FirstPumpFrame(timing) + wait._frames - 1;
        break;
    case FrameWait::Kind::Delay:
        // Counts the deltas of frames that begin after the wait started; the pump makes the length
        // a deadline.
        entry.startFrame = _app.Time().frameCount + 1;
        entry.pumps = _pumps[t];
        queue.Deadlines()[queue.size()] = wait._seconds;
        break;
    case FrameWait::Kind::Until:
        entry.startFrame = FirstPumpFrame(timing);
        break;
    }
    wait._flags |= FrameWait::Queued;
    wait._queue = &queue;
    wait._index = queue.size();
    queue.Push();
}

} // namespace detail

[[nodiscard]] inline FrameWait NextFrame(Timing timing = Timing::Update) {
    return {FrameWait::Kind::Frames, timing, 1, 0.0, TimeKind::Scaled};
}
[[nodiscard]] inline FrameWait NextFrame(Timing timing, CancellationToken token) {
    return {FrameWait::Kind::Frames, timing, 1, 0.0, TimeKind::Scaled, std::move(token)};
}
[[nodiscard]] inline FrameWait NextFrame(CancellationToken token) {
    return {FrameWait::Kind::Frames, Timing::Update, 1, 0.0, TimeKind::Scaled, std::move(token)};
}
[[nodiscard]] FrameWait Frames(int count, CancellationToken token = {});
// The frame whose pump of the timing ends a NextFrame awaited now (the rule above); -1 with no App
// alive. Waits started while this stays the same end in the same pump.
[[nodiscard]] int64_t NextFramePump(Timing timing = Timing::Update);
[[nodiscard]] FrameWait Delay(double seconds, TimeKind kind = TimeKind::Scaled, CancellationToken token = {});
[[nodiscard]] FrameWait Delay(double seconds, CancellationToken token);
[[nodiscard]] FrameWait WaitUntil(std::function<bool()> predicate, CancellationToken token = {});

} // namespace eng::async
