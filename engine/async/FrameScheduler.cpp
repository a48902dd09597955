#include "engine/async/FrameScheduler.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/async/FrameWaits.h"

namespace eng::async::detail {
namespace {

// Repeated frame deltas do not sum exactly (60 x 1/60 falls short of 1 by a rounding error).
constexpr double DelayTolerance = 1e-9;

// A flow's frame is read as soon as it is resumed (where it goes on, its locals): the frames of
// the flows a few places ahead are asked for meanwhile, so that thousands resumed one after the
// other do not each wait for memory.
constexpr ptrdiff_t PrefetchAhead = 16;
[[gnu::always_inline]] inline void Prefetch(std::coroutine_handle<> handle) {
    const char* const frame = static_cast<const char*>(handle.address());
    __builtin_prefetch(frame);
    __builtin_prefetch(frame + 64);
    __builtin_prefetch(frame + 128);
}

std::vector<FrameScheduler*>& Schedulers() {
    static std::vector<FrameScheduler*> schedulers;
    return schedulers;
}
App* g_cachedApp = nullptr;
FrameScheduler* g_cachedScheduler = nullptr;

} // namespace

FrameScheduler* FrameScheduler::Lookup() {
    if (!App::HasCurrent()) return nullptr;
    App& app = App::Current();
    if (&app == g_cachedApp) return g_cachedScheduler;
    FrameScheduler* found = nullptr;
    for (FrameScheduler* s : Schedulers())
        if (&s->_app == &app) found = s;
    if (!found) {
        // Owned by the App's stage handlers: it lives exactly as long as the App's stages.
        auto scheduler = std::make_shared<FrameScheduler>(app);
        scheduler->_connections[0] =
            app.AddHandler(Stage::UpdateContinuations, [scheduler] { scheduler->Pump(Timing::Update); });
        scheduler->_connections[1] = app.AddHandler(Stage::LateUpdateContinuations,
                                                    [scheduler] { scheduler->Pump(Timing::LateUpdate); });
        found = scheduler.get();
        Schedulers().push_back(found);
    }
    g_cachedApp = &app;
    g_cachedScheduler = found;
    return found;
}

FrameScheduler::~FrameScheduler() {
    std::erase(Schedulers(), this);
    if (g_cachedScheduler == this) {
        g_cachedApp = nullptr;
        g_cachedScheduler = nullptr;
    }
    if (s_pumping == this) SetPumping(nullptr);
    // Destroying a frame unlinks it (its promise's destructor); destructors may start or destroy
    // others, so take the head each time. Newest first: a child flow goes before the flow awaiting it.
    while (_frames)
        _frames->handle.destroy();
    // Waits still queued belong to frames of another App; they will not be resumed.
    auto release = [](Queue& queue) {
        for (Entry& entry : queue)
            if (entry.bits) entry.Wait()->_flags &= static_cast<uint8_t>(~FrameWait::Queued);
    };
    for (Queue(&pair)[2] : _queues)
        for (Queue& queue : pair)
            release(queue);
    for (Queue& queue : _delays)
        release(queue);
    release(_dueDelays);
}

void FrameScheduler::Track(FrameNode& node) noexcept {
    node.owner = this;
    node.prev = nullptr;
    node.next = _frames;
    if (_frames) _frames->prev = &node;
    _frames = &node;
}

void FrameScheduler::Untrack(FrameNode& node) noexcept {
    if (node.prev)
        node.prev->next = node.next;
    else
        _frames = node.next;
    if (node.next) node.next->prev = node.prev;
    node.prev = node.next = nullptr;
    node.owner = nullptr;
}

void FrameScheduler::TakeDueDelays(int64_t frame) {
    const FrameTime& time = _app.Time();
    const double deltas[2] = {time.deltaTime, time.unscaledDeltaTime};
    _dueDelays.Truncate(0);
    for (int kind = 0; kind < 2; ++kind) {
        Queue& queue = _delays[kind];
        double* const deadlines = queue.Deadlines();
        const long double before = _counted[kind];
        _counted[kind] += deltas[kind];
        // A delay counts from the frame after it started: one queued before this pump, from this
        // frame's count on; one queued after the last pump, from the count before this frame's.
        for (uint32_t i = _settled[kind]; i < queue.size(); ++i)
            if (queue[i].bits)
                deadlines[i] = static_cast<double>((queue[i].startFrame > frame ? _counted[kind] : before) +
                                                   deadlines[i]);
        const double limit = static_cast<double>(_counted[kind] + DelayTolerance);
        const uint32_t count = queue.size();
        const uint32_t dueBefore = _dueDelays.size();
        uint32_t kept = 0;
        for (uint32_t i = 0; i < count; ++i) {
            if (deadlines[i] > limit || (queue[i].bits && queue[i].startFrame > frame)) [[likely]] {
                if (kept != i) {
                    queue[kept] = queue[i];
                    deadlines[kept] = deadlines[i];
                    queue[kept].Wait()->_index = kept;
                }
                ++kept;
                continue;
            }
            Entry& entry = queue[i];
            if (!entry.bits) continue; // left the queue
            FrameWait* const wait = entry.Wait();
            wait->_queue = &_dueDelays;
            wait->_index = _dueDelays.size();
            _dueDelays.Next() = entry;
            _dueDelays.Push();
        }
        queue.Truncate(kept);
        _settled[kind] = kept;
        // Each kind's due delays are in start order; the two lists are merged.
        if (dueBefore > 0 && _dueDelays.size() > dueBefore) {
            std::inplace_merge(_dueDelays.begin(), _dueDelays.begin() + dueBefore, _dueDelays.end(),
                               [](const Entry& a, const Entry& b) { return a.order < b.order; });
            for (uint32_t i = 0; i < _dueDelays.size(); ++i)
                _dueDelays[i].Wait()->_index = i;
        }
    }
}

void FrameScheduler::ResumeEntry(Entry& entry) {
    FrameWait* const wait = entry.Wait();
    entry.bits = 0;
    wait->_flags &= static_cast<uint8_t>(~FrameWait::Queued);
    std::coroutine_handle<>::from_address(wait->_handle).resume();
}

void FrameScheduler::Pump(Timing timing) {
    const int t = static_cast<int>(timing);
    // Waits queued while this pump runs go to the other array and wait for a later frame.
    Queue& processing = *_adding[t];
    Queue& queued = &processing == &_queues[t][0] ? _queues[t][1] : _queues[t][0];
    _adding[t] = &queued;
    HandleList& handles = _resuming[t];
    handles.Swap(_handles[t]);
    FrameScheduler* const outer = s_pumping;
    SetPumping(this);
    const int64_t frame = _app.Time().frameCount;
    _lastPump[t] = frame;
    // The handles resumed now were queued since the last pump: a delay started then comes after
    // those queued before it; one started earlier comes before all of them.
    const uint32_t lastPumps = _pumps[t]++;
    if (timing == Timing::Update) TakeDueDelays(frame);
    uint32_t nextDelay = 0;
    // Handles are only added to the other list while this one is walked.
    const std::coroutine_handle<>* next = handles.begin();
    // The due delays that started before `order`, each after the handles queued before it.
    auto resumeDelaysBefore = [&](uint64_t order) {
        while (nextDelay < _dueDelays.size() && _dueDelays[nextDelay].order < order) {
            Entry& delay = _dueDelays[nextDelay++];
            if (!delay.bits) continue;
            if (delay.pumps == lastPumps)
                if (const std::coroutine_handle<>* const until = handles.begin() + delay.handlesBefore;
                    next < until)
                    ResumeHandles(next, until);
            // A flow resumed before may have taken it out meanwhile.
            if (delay.bits) ResumeEntry(delay);
        }
    };
    // Nothing is added to `processing` while it is walked (resumed flows queue into `queued`);
    // entries only get cleared. Waits that keep waiting move down in place, ahead of the read position.
    Entry* const entries = processing.begin();
    const uint32_t count = processing.size();
    uint32_t kept = 0;
    for (uint32_t i = 0; i < count; ++i) {
        Entry& entry = entries[i];
        if (nextDelay < _dueDelays.size()) resumeDelaysBefore(entry.order);
        if (const std::coroutine_handle<>* const until = handles.begin() + entry.handlesBefore; next < until)
            ResumeHandles(next, until);
        if (!entry.bits) continue;
        bool resume = frame >= entry.startFrame;
        if (resume && static_cast<FrameWait::Kind>(entry.Kind()) == FrameWait::Kind::Until) {
            FrameWait::Condition& condition = *entry.Wait()->GetCondition();
            try {
                resume = condition.predicate();
            } catch (...) {
                condition.exception = std::current_exception();
                resume = true;
            }
            // The condition may have cancelled this very wait (and so resumed and freed it).
            if (!entry.bits) continue;
            if (condition.exception) entry.Wait()->_flags |= FrameWait::Failed;
        }
        if (!resume) {
            // Every handle is resumed by the end of this pump: the kept waits go ahead of those
            // queued meanwhile. A wait kept in place is written only when it had handles before it.
            if (kept != i) {
                entries[kept] = entry;
                entries[kept].handlesBefore = 0;
                entry.Wait()->_index = kept;
            } else if (entry.handlesBefore != 0) {
                entry.handlesBefore = 0;
            }
            ++kept;
            continue;
        }
        ResumeEntry(entry);
    }
    resumeDelaysBefore(~uint64_t{0});
    _dueDelays.Truncate(0);
    ResumeHandles(next, handles.end());
    handles.Clear();
    SetPumping(outer);
    processing.Truncate(kept);
    if (kept == 0) return;
    // The waits kept from before go ahead of those queued during the pump.
    for (const Entry& entry : queued) {
        if (!entry.bits) continue;
        FrameWait* const wait = entry.Wait();
        wait->_queue = &processing;
        wait->_index = processing.size();
        processing.Next() = entry;
        processing.Push();
    }
    queued.Truncate(0);
    _adding[t] = &processing;
}

void FrameScheduler::ResumeHandles(const std::coroutine_handle<>*& next, const std::coroutine_handle<>* end) {
    if (end - next > PrefetchAhead)
        for (const std::coroutine_handle<>* const last = end - PrefetchAhead; next < last; ++next) {
            Prefetch(next[PrefetchAhead]);
            next->resume();
        }
    for (; next < end; ++next)
        next->resume();
}

void FrameScheduler::Queue::Grow() {
    _capacity = _capacity == 0 ? 64 : _capacity * 2;
    auto entries = std::make_unique<Entry[]>(_capacity);
    std::copy(begin(), end(), entries.get());
    _entries = std::move(entries);
    if (!_hasDeadlines) return;
    auto deadlines = std::make_unique<double[]>(_capacity);
    if (_deadlines) std::copy(_deadlines.get(), _deadlines.get() + _size, deadlines.get());
    _deadlines = std::move(deadlines);
}

void FrameScheduler::HandleList::Grow() {
    const auto size = static_cast<size_t>(_end - _items.get());
    const size_t capacity = size == 0 ? 64 : size * 2;
    auto items = std::make_unique<std::coroutine_handle<>[]>(capacity);
    std::copy(_items.get(), _end, items.get());
    _items = std::move(items);
    _end = _items.get() + size;
    _limit = _items.get() + capacity;
}

void TrackFrame(FrameNode& node, std::coroutine_handle<> handle) noexcept {
    node.handle = handle;
    if (FrameScheduler* scheduler = FrameScheduler::Current()) scheduler->Track(node);
}

void UntrackFrame(FrameNode& node) noexcept {
    if (node.owner) static_cast<FrameScheduler*>(node.owner)->Untrack(node);
}

} // namespace eng::async::detail
