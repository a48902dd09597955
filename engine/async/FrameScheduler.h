#pragma once
// The per-App scheduler behind the frame waits (internal to engine/async).
//
// One scheduler per App, made on first use and owned by the App's continuation stages, so it goes
// away with the App. It holds the frame waits of the Update and LateUpdate pumps (resumed from the
// App's UpdateContinuations / LateUpdateContinuations stages, in the order they started waiting)
// and the list of Task frames started under its App; when the App is destroyed it destroys the
// frames still suspended.
//
// Each pump keeps its waits in one flat array of entries (the wait and its counters), in the order
// they started. A queued wait knows its array and index, so leaving the queue only clears its entry;
// the pump skips cleared entries and closes the gaps as it goes. Two arrays per pump take turns: the
// waits queued while a pump runs go to the other one, and those kept from before are put ahead of
// them at the end of the pump. Nothing is allocated per wait once the arrays have grown.
//
// Delays are kept apart, one array per time kind, in start order too, with each one's deadline in an
// array of their own: the pump counts each time kind's frame deltas once, and a delay is due when
// that count reaches its deadline, so a delay that runs on costs the pump one read. Due ones are
// taken out and resumed among the other waits in the order all of them started.
//
// Most flows wait for the next frame with no token that could cancel, and such a wait can only go
// away with its frame, which this scheduler destroys itself. When the flow's frame is this
// scheduler's and the wait ends at the coming pump, only the flow's handle is kept, in a plain list
// beside the entries; each entry records how many handles were queued before it, so that the pump
// resumes both in the order the waits started.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/App.h"

namespace eng::async {
class FrameWait;
}

namespace eng::async::detail {

class FrameScheduler {
public:
    // 32 bytes. The wait's kind and time kind ride in the low bits of its address, so that the
    // pump decides about a wait without reading the wait.
    struct Entry {
        uintptr_t bits;         // the FrameWait's address | kind | scaled << 2; 0 once it left the queue
        int64_t startFrame;     // first frame at which the wait is looked at
        uint64_t order;         // when it started, among all the waits of its pump
        uint32_t handlesBefore; // the plain handles queued ahead of this wait
        uint32_t pumps;         // delays: the pumps run before it started

        static constexpr uintptr_t KindMask = 3;
        static constexpr uintptr_t ScaledBit = 4;
        static constexpr uintptr_t AddressMask = ~uintptr_t{7};
        [[nodiscard]] FrameWait* Wait() const { return reinterpret_cast<FrameWait*>(bits & AddressMask); }
        [[nodiscard]] uint32_t Kind() const { return static_cast<uint32_t>(bits & KindMask); }
        [[nodiscard]] bool Scaled() const { return (bits & ScaledBit) != 0; }
    };
    // The entries of one pump in start order: a growing array whose entries are written in place,
    // only the fields the wait's kind uses (a std::vector would clear each new one first).
    class Queue {
    public:
        Queue() = default;
        Queue(const Queue&) = delete;
        Queue& operator=(const Queue&) = delete;

        [[nodiscard]] uint32_t size() const { return _size; }
        [[nodiscard]] Entry& operator[](uint32_t index) const { return _entries[index]; }
        [[nodiscard]] Entry* begin() const { return _entries.get(); }
        [[nodiscard]] Entry* end() const { return _entries.get() + _size; }
        // The entry at size(), to be filled and then counted by Push().
        [[nodiscard]] Entry& Next() {
            if (_size == _capacity) [[unlikely]]
                Grow();
            return _entries[_size];
        }
        void Push() { ++_size; }
        void Truncate(uint32_t size) { _size = size; }

        // A delay queue's deadlines, by entry: a delay's length until the pump sets its deadline.
        [[nodiscard]] bool HasDeadlines() const { return _hasDeadlines; }
        void KeepDeadlines() { _hasDeadlines = true; }
        [[nodiscard]] double* Deadlines() const { return _deadlines.get(); }

    private:
        void Grow();

        std::unique_ptr<Entry[]> _entries; // all initialised: a reused entry holds an earlier wait's
        std::unique_ptr<double[]> _deadlines;
        uint32_t _size = 0;
        uint32_t _capacity = 0;
        bool _hasDeadlines = false;
    };

    // The handles of plain next-frame waits of one pump, in start order.
    class HandleList {
    public:
        [[nodiscard]] uint32_t size() const { return static_cast<uint32_t>(_end - _items.get()); }
        [[nodiscard]] const std::coroutine_handle<>* begin() const { return _items.get(); }
        [[nodiscard]] const std::coroutine_handle<>* end() const { return _end; }
        [[gnu::always_inline]] void Push(std::coroutine_handle<> handle) {
            if (_end == _limit) [[unlikely]]
                Grow();
            *_end++ = handle;
        }
        void Clear() { _end = _items.get(); }
        void Swap(HandleList& other) noexcept {
            std::swap(_items, other._items);
            std::swap(_end, other._end);
            std::swap(_limit, other._limit);
        }

    private:
        void Grow();

        std::unique_ptr<std::coroutine_handle<>[]> _items;
        std::coroutine_handle<>* _end = nullptr;
        std::coroutine_handle<>* _limit = nullptr;
    };

    explicit FrameScheduler(App& app) : _app(app) {
        for (Queue& delays : _delays)
            delays.KeepDeadlines();
    }
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;
    ~FrameScheduler();

    // The scheduler whose pump is running (a wait started by a resumed flow stays on that App), else
    // that of App::Current(), made on first use; null when no App is alive.
    [[nodiscard]] static FrameScheduler* Current() { return s_pumping ? s_pumping : Lookup(); }
    // The scheduler whose pump is running, or null.
    [[nodiscard]] static FrameScheduler* Pumping() { return s_pumping; }
    // The same as an owner to compare a frame's with: never null, so that a frame owned by no
    // scheduler never matches it.
    [[nodiscard]] static const void* PumpingOwner() { return s_pumpingOwner; }

    [[nodiscard]] App& GetApp() const { return _app; }
    // The frame of the first pump of this timing that begins after now: this frame's when called
    // before that pump starts (input, scene work, Start; or Update for LateUpdate), else the next.
    [[nodiscard]] int64_t FirstPumpFrame(Timing timing) const {
        const Stage stage = _app.CurrentStage();
        const int64_t frame = _app.Time().frameCount;
        const Stage pumpStart =
            timing == Timing::Update ? Stage::UpdateComponents : Stage::LateUpdateComponents;
        return stage < pumpStart ? frame : frame + 1; // Stage::Count (between frames) is the last
    }

    // Queues the wait at the end of its pump's queue.
    void Add(FrameWait& wait);
    // Queues a flow of this scheduler's that waits for one pump of `timing` with nothing that can
    // cancel it, from inside one of this scheduler's pumps (where every such wait ends at the coming
    // pump of its timing).
    [[gnu::always_inline]] void AddHandle(Timing timing, std::coroutine_handle<> handle) {
        _handles[static_cast<int>(timing)].Push(handle);
    }
    // The same from anywhere; false (nothing queued) when the wait would not end at the coming pump.
    [[nodiscard]] bool TryAddHandle(Timing timing, std::coroutine_handle<> handle) {
        const int t = static_cast<int>(timing);
        // From inside a pump of this scheduler, every wait ends at the coming pump of its timing.
        if (s_pumping != this) [[unlikely]] {
            // Queued after the pump's stage began but before the pump: FirstPumpFrame names the
            // next frame, and the coming pump is this frame's.
            const int64_t frame = _app.Time().frameCount;
            const int64_t comingPump = _lastPump[t] == frame ? frame + 1 : frame;
            if (FirstPumpFrame(timing) != comingPump) return false;
        }
        _handles[t].Push(handle);
        return true;
    }
    // Takes a queued wait out of its queue (a delay's deadline is set to come at once, so that the
    // next pump drops its entry).
    static void Remove(Queue& queue, uint32_t index) noexcept {
        queue[index].bits = 0;
        if (queue.HasDeadlines()) queue.Deadlines()[index] = -1e300;
    }

    void Track(FrameNode& node) noexcept;
    void Untrack(FrameNode& node) noexcept;

private:
    static FrameScheduler* Lookup();
    void Pump(Timing timing);
    // Resumes the plain handles from `next` up to `end`, advancing `next`.
    static void ResumeHandles(const std::coroutine_handle<>*& next, const std::coroutine_handle<>* end);
    // Counts this frame's time, sets the deadlines of the delays queued since the last pump and
    // moves those that are due to _dueDelays, in start order.
    void TakeDueDelays(int64_t frame);
    static void ResumeEntry(Entry& entry);

    static void SetPumping(FrameScheduler* scheduler) {
        s_pumping = scheduler;
        s_pumpingOwner = scheduler ? static_cast<const void*>(scheduler) : &s_pumping;
    }

    static inline FrameScheduler* s_pumping = nullptr;
    static inline const void* s_pumpingOwner = &s_pumping;

    App& _app;
    // Per timing, the plain handles queued for the coming pump, and those a pump is resuming.
    HandleList _handles[2];
    HandleList _resuming[2];
    // Per timing, the two arrays and the one that takes new waits.
    Queue _queues[2][2];
    Queue* _adding[2] = {&_queues[0][0], &_queues[1][0]};
    int64_t _lastPump[2] = {-1, -1}; // the frame of each timing's last pump
    uint32_t _pumps[2] = {0, 0};     // the pumps run, per timing
    uint64_t _nextOrder = 0;
    // The delays (all of the Update pump), per time kind (scaled, unscaled), and what each kind's
    // frames have counted; the entries from `_settled` on have their length yet in the deadline.
    Queue _delays[2];
    uint32_t _settled[2] = {0, 0};
    long double _counted[2] = {0, 0};
    Queue _dueDelays;
    FrameNode* _frames = nullptr;
    Connection _connections[2];
};

} // namespace eng::async::detail
