#pragma once
// The timers of one App behind Interval and Timer (internal to engine/rx).
//
// A timer counts the frame deltas of its time kind from the frame after it started. Instead of
// every timer adding each frame's delta to a count of its own, the queue keeps one running sum per
// time kind - the frames it has counted - and each timer the sum at which it is due, in a heap by
// that deadline: a frame looks at the timers that are due and at no other. Timers due in one frame
// are told in the order they started (as if each had counted on its own), at most one tick per
// timer per frame. The sums are long doubles, so that hours of frames do not round a deadline.
//
// One queue per App, made on first use and owned by its UpdateObservers handler, so it goes with
// the App. A stopped timer leaves the heap when its deadline comes, or at a sweep once stopped
// timers are most of the heap.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/rx/Observable.h"
#include "engine/rx/TimeKind.h"

namespace eng {
class App;
}

namespace eng::rx::detail {

class TimerQueue;

struct TimerState {
    Observer<int64_t> observer;
    double seconds = 0;
    bool repeat = false;
    bool stopped = false;
    bool queued = false; // an entry of it is in the heap
    int kind = 0;        // 0 scaled, 1 unscaled
    int64_t ticks = 0;
    int64_t startFrame = 0; // the first frame counted
    uint64_t order = 0;
    long double deadline = 0;
    std::weak_ptr<TimerQueue> queue;

    // No more ticks; the heap lets go of it later.
    void Stop();
};

class TimerQueue {
public:
    explicit TimerQueue(App& app);
    TimerQueue(const TimerQueue&) = delete;
    TimerQueue& operator=(const TimerQueue&) = delete;
    ~TimerQueue();

    // The queue of the App, made on first use.
    [[nodiscard]] static std::shared_ptr<TimerQueue> For(App& app);

    // Starts the timer: its first frame counted is the next one.
    void Start(const std::shared_ptr<TimerState>& timer);
    void CountStopped();

private:
    struct Entry {
        long double deadline;
        uint64_t order;
        std::weak_ptr<TimerState> timer;
    };
    // A min-heap: the earliest deadline on top, the earlier started of two equal ones.
    struct Later {
        bool operator()(const Entry& a, const Entry& b) const {
            return a.deadline != b.deadline ? a.deadline > b.deadline : a.order > b.order;
        }
    };

    void Tick();
    void Push(const std::shared_ptr<TimerState>& timer);
    void Sweep();

    App& _app;
    std::weak_ptr<TimerQueue> _self;
    std::vector<Entry> _heaps[2];
    long double _counted[2] = {0, 0}; // the deltas of the frames counted so far, per time kind
    int64_t _firstFrame = 0;          // the first frame the queue counts
    int64_t _lastFrame = -1;          // the last frame it counted
    uint64_t _nextOrder = 0;
    size_t _stopped = 0; // stopped timers still in a heap
    std::vector<Entry> _due;
    Connection _connection;
};

} // namespace eng::rx::detail
