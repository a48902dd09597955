#pragma once
// The per-App scheduler behind the frame waits (internal to engine/async).
//
// One scheduler per App, made on first use and owned by the App's continuation stages, so it goes
// away with the App. It holds the frame waits of the Update and LateUpdate pumps (resumed from the
// App's UpdateContinuations / LateUpdateContinuations stages, in the order they started waiting)
// and the list of Task frames started under its App; when the App is destroyed it destroys the
// frames still suspended.
//
// A queued wait owns a slot (its counters live there, in one dense array); the pump walks tickets
// (slot, generation). Removing a wait frees its slot and bumps the generation, so its ticket goes
// stale without anyone touching the queue.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/App.h"

namespace eng::async {
class FrameWait;
}

namespace eng::async::detail {

class FrameScheduler {
public:
    static constexpr uint32_t NoSlot = UINT32_MAX;

    explicit FrameScheduler(App& app) : _app(app) {}
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;
    ~FrameScheduler();

    // The scheduler whose pump is running (a wait started by a resumed flow stays on that App), else
    // that of App::Current(), made on first use; null when no App is alive.
    [[nodiscard]] static FrameScheduler* Current() { return s_pumping ? s_pumping : Lookup(); }

    [[nodiscard]] App& GetApp() const { return _app; }
    // The frame of the first pump of this timing that begins after now: this frame's when called
    // before that pump starts (input, scene work, Start; or Update for LateUpdate), else the next.
    [[nodiscard]] int64_t FirstPumpFrame(Timing timing) const {
        const Stage stage = _app.CurrentStage();
        const int64_t frame = _app.Time().frameCount;
        const Stage pumpStart =
            timing == Timing::Update ? Stage::UpdateComponents : Stage::LateUpdateComponents;
        return stage != Stage::Count && stage < pumpStart ? frame : frame + 1;
    }

    // Queues the wait; returns its slot.
    uint32_t Add(FrameWait& wait);
    void Remove(uint32_t slot) noexcept {
        Slot& s = _slots[slot];
        ++s.generation;
        s.wait = nullptr;
        s.nextFree = _freeSlot;
        _freeSlot = slot;
    }

    void Track(FrameNode& node) noexcept;
    void Untrack(FrameNode& node) noexcept;

private:
    struct Slot {
        FrameWait* wait = nullptr;
        int64_t startFrame = 0; // first frame at which the wait is looked at
        double elapsed = 0;     // delays: time counted so far
        double duration = 0;    // delays: time to count
        uint32_t generation = 0;
        uint32_t nextFree = NoSlot;
        uint32_t kind = 0;
        uint32_t scaled = 0;
    };
    struct Ticket {
        uint32_t slot;
        uint32_t generation;
    };

    static FrameScheduler* Lookup();
    void Pump(Timing timing);

    static inline FrameScheduler* s_pumping = nullptr;

    App& _app;
    std::vector<Slot> _slots;
    uint32_t _freeSlot = NoSlot;
    std::vector<Ticket> _queues[2];
    std::vector<Ticket> _processing;
    FrameNode* _frames = nullptr;
    Connection _connections[2];
};

} // namespace eng::async::detail
