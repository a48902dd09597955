#include "engine/storage/FrameCommit.h"

namespace eng {

Connection CommitEachFrame(App& app, const std::shared_ptr<KeyValueStorage>& storage) {
    return app.AddHandler(Stage::EndOfFrame, [weak = std::weak_ptr<KeyValueStorage>(storage)] {
        if (const auto live = weak.lock()) live->Save();
    });
}

} // namespace eng
