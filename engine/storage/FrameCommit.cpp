/*
 * Saves the storage at the end of a frame once enough real time has passed, with a per-thread flag
 * marking such saves as counters only.
 */
#include "engine/storage/FrameCommit.h"

#include <utility>

namespace eng {

namespace {
thread_local bool countersOnly = false;
} // namespace

// Remembers the outer state, so leaving a nested scope does not end the enclosing one.
CountersCommit::CountersCommit() : _outer(std::exchange(countersOnly, true)) {}
CountersCommit::~CountersCommit() { countersOnly = _outer; }

bool CommittingCountersOnly() { return countersOnly; }

Connection CommitChanges(App& app, const std::shared_ptr<KeyValueStorage>& storage, double interval) {
    return app.AddHandler(Stage::EndOfFrame, [&app, weak = std::weak_ptr<KeyValueStorage>(storage), interval,
                                              waited = 0.0]() mutable {
        waited += app.Time().unscaledDeltaTime;
        // The slack absorbs rounding when summed frame times land just under the interval.
        if (waited + 1e-9 < interval) return;
        waited = 0;
        const auto live = weak.lock();
        if (!live) return;
        const CountersCommit counters;
        live->Save();
    });
}

} // namespace eng
