#include "engine/storage/FrameCommit.h"

namespace eng {

Connection CommitChanges(App& app, const std::shared_ptr<KeyValueStorage>& storage, double interval) {
    return app.AddHandler(Stage::EndOfFrame, [&app, weak = std::weak_ptr<KeyValueStorage>(storage), interval,
                                              waited = 0.0]() mutable {
        waited += app.Time().unscaledDeltaTime;
        if (waited + 1e-9 < interval) return;
        waited = 0;
        if (const auto live = weak.lock()) live->Save();
    });
}

} // namespace eng
