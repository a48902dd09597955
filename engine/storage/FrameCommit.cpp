#include "engine/storage/FrameCommit.h"

namespace eng {

namespace {
thread_local bool onTheRhythm = false;
} // namespace

bool CommittingOnTheRhythm() { return onTheRhythm; }

Connection CommitChanges(App& app, const std::shared_ptr<KeyValueStorage>& storage, double interval) {
    return app.AddHandler(Stage::EndOfFrame, [&app, weak = std::weak_ptr<KeyValueStorage>(storage), interval,
                                              waited = 0.0]() mutable {
        waited += app.Time().unscaledDeltaTime;
        if (waited + 1e-9 < interval) return;
        waited = 0;
        const auto live = weak.lock();
        if (!live) return;
        struct OnTheRhythm {
            OnTheRhythm() { onTheRhythm = true; }
            ~OnTheRhythm() { onTheRhythm = false; }
            OnTheRhythm(const OnTheRhythm&) = delete;
            OnTheRhythm& operator=(const OnTheRhythm&) = delete;
        } marked;
        live->Save();
    });
}

} // namespace eng
