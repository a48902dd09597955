#include "engine/async/FrameScheduler.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/async/FrameWaits.h"

namespace eng::async::detail {
namespace {

// Repeated frame deltas do not sum exactly (60 x 1/60 falls short of 1 by a rounding error).
constexpr double DelayTolerance = 1e-9;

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
    if (s_pumping == this) s_pumping = nullptr;
    // Destroying a frame unlinks it (its promise's destructor); destructors may start or destroy
    // others, so take the head each time. Newest first: a child flow goes before the flow awaiting it.
    while (_frames)
        _frames->handle.destroy();
    // Waits still queued belong to frames of another App; they will not be resumed.
    for (Slot& slot : _slots)
        if (slot.wait) {
            slot.wait->_scheduler = nullptr;
            slot.wait->_slot = NoSlot;
        }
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

void FrameScheduler::Pump(Timing timing) {
    std::vector<Ticket>& queue = _queues[static_cast<int>(timing)];
    // Waits queued while this pump runs go to the emptied queue and wait for a later frame.
    _processing.swap(queue);
    queue.clear();
    FrameScheduler* const outer = std::exchange(s_pumping, this);
    const FrameTime& time = _app.Time();
    const int64_t frame = time.frameCount;
    // Waits that keep waiting are written back in place, ahead of the read position.
    size_t kept = 0;
    const size_t count = _processing.size();
    for (size_t i = 0; i < count; ++i) {
        const Ticket ticket = _processing[i];
        // Indexed each time: a resumed flow may queue waits and grow the slot array.
        Slot& slot = _slots[ticket.slot];
        if (slot.generation != ticket.generation) continue;
        if (frame < slot.startFrame) {
            _processing[kept++] = ticket;
            continue;
        }
        FrameWait* const wait = slot.wait;
        switch (static_cast<FrameWait::Kind>(slot.kind)) {
        case FrameWait::Kind::Frames:
            break;
        case FrameWait::Kind::Delay:
            slot.elapsed += slot.scaled ? time.deltaTime : time.unscaledDeltaTime;
            if (slot.elapsed + DelayTolerance < slot.duration) {
                _processing[kept++] = ticket;
                continue;
            }
            break;
        case FrameWait::Kind::Until: {
            bool done = false;
            try {
                done = wait->_predicate();
            } catch (...) {
                wait->_exception = std::current_exception();
                done = true;
            }
            // The condition may have cancelled this very wait (and so resumed and freed it).
            if (_slots[ticket.slot].generation != ticket.generation) continue;
            if (!done) {
                _processing[kept++] = ticket;
                continue;
            }
            break;
        }
        }
        Remove(ticket.slot);
        wait->_slot = NoSlot;
        wait->_handle.resume();
    }
    s_pumping = outer;
    // The waits kept from before go ahead of those queued during the pump.
    _processing.resize(kept);
    if (kept == 0) return;
    if (queue.empty())
        queue.swap(_processing);
    else
        queue.insert(queue.begin(), _processing.begin(), _processing.end());
}

void TrackFrame(FrameNode& node, std::coroutine_handle<> handle) noexcept {
    node.handle = handle;
    if (FrameScheduler* scheduler = FrameScheduler::Current()) scheduler->Track(node);
}

void UntrackFrame(FrameNode& node) noexcept {
    if (node.owner) static_cast<FrameScheduler*>(node.owner)->Untrack(node);
}

} // namespace eng::async::detail
