#include "engine/rx/TimerQueue.h"

#include <algorithm>
#include <utility>

#include "engine/core/App.h"
#include "engine/rx/FrameTicker.h"

namespace eng::rx::detail {
namespace {

std::vector<TimerQueue*>& Queues() {
    static std::vector<TimerQueue*> queues;
    return queues;
}

} // namespace

void TimerState::Stop() {
    if (stopped) return;
    stopped = true;
    if (!queued) return;
    if (const auto owner = queue.lock()) owner->CountStopped();
}

TimerQueue::TimerQueue(App& app) : _app(app) {
    // Made during the UpdateObservers stage or after it, the handler runs from the next frame on.
    const int64_t frame = app.Time().frameCount;
    _firstFrame = app.CurrentStage() < Stage::UpdateObservers ? frame : frame + 1;
}

TimerQueue::~TimerQueue() { std::erase(Queues(), this); }

std::shared_ptr<TimerQueue> TimerQueue::For(App& app) {
    for (TimerQueue* queue : Queues())
        if (&queue->_app == &app)
            if (auto self = queue->_self.lock()) return self;
    // Owned by the App's stage handler: it lives exactly as long as the App's stages.
    auto queue = std::make_shared<TimerQueue>(app);
    queue->_self = queue;
    queue->_connection = app.AddHandler(Stage::UpdateObservers, [queue] { queue->Tick(); });
    Queues().push_back(queue.get());
    return queue;
}

void TimerQueue::Start(const std::shared_ptr<TimerState>& timer) {
    const FrameTime& time = _app.Time();
    long double start = _counted[timer->kind];
    // Started in a frame this queue has yet to count: that frame's delta is not the timer's.
    if (_lastFrame != time.frameCount && time.frameCount >= _firstFrame)
        start += timer->kind == 0 ? time.deltaTime : time.unscaledDeltaTime;
    timer->startFrame = time.frameCount + 1;
    timer->order = _nextOrder++;
    timer->deadline = start + timer->seconds;
    timer->queue = _self;
    Push(timer);
}

void TimerQueue::CountStopped() {
    ++_stopped;
    const size_t entries = _heaps[0].size() + _heaps[1].size();
    if (_stopped > 64 && _stopped * 2 > entries) Sweep();
}

void TimerQueue::Push(const std::shared_ptr<TimerState>& timer) {
    std::vector<Entry>& heap = _heaps[timer->kind];
    heap.push_back(Entry{timer->deadline, timer->order, timer});
    std::push_heap(heap.begin(), heap.end(), Later{});
    timer->queued = true;
}

void TimerQueue::Sweep() {
    for (std::vector<Entry>& heap : _heaps) {
        std::erase_if(heap, [](const Entry& entry) {
            const auto timer = entry.timer.lock();
            if (timer && !timer->stopped) return false;
            if (timer) timer->queued = false;
            return true;
        });
        std::make_heap(heap.begin(), heap.end(), Later{});
    }
    _stopped = 0;
}

void TimerQueue::Tick() {
    const FrameTime& time = _app.Time();
    _counted[0] += time.deltaTime;
    _counted[1] += time.unscaledDeltaTime;
    _lastFrame = time.frameCount;
    std::vector<Entry> due;
    due.swap(_due);
    for (int kind = 0; kind < 2; ++kind) {
        std::vector<Entry>& heap = _heaps[kind];
        while (!heap.empty() && heap.front().deadline <= _counted[kind] + TimeTolerance) {
            std::pop_heap(heap.begin(), heap.end(), Later{});
            due.push_back(std::move(heap.back()));
            heap.pop_back();
        }
    }
    if (due.size() > 1)
        std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (Entry& entry : due) {
        const auto timer = entry.timer.lock();
        if (!timer) continue;
        timer->queued = false;
        if (timer->stopped) {
            if (_stopped > 0) --_stopped; // a count for the sweeps, which a sweep during this walk reset
            continue;
        }
        // A timer of no time started in this frame ahead of the count waits for its first frame.
        if (timer->startFrame > time.frameCount) {
            Push(timer);
            continue;
        }
        if (timer->repeat) {
            // At most one tick a frame: a late timer makes up its ticks on the frames after.
            timer->deadline += timer->seconds;
            Push(timer);
            timer->observer.Next(timer->ticks++);
            continue;
        }
        timer->stopped = true;
        timer->observer.Next(0);
        timer->observer.Completed();
    }
    due.clear();
    _due.swap(due);
}

} // namespace eng::rx::detail
