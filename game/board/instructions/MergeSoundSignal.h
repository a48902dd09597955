#pragma once
// The merge sound's trigger, one stream for the whole process: the board processor emits 0 each time
// it builds a merge, and the board view's merge sound player plays its sound on every value.
#include "engine/rx/Subject.h"

namespace game {

class MergeSoundSignal {
public:
    [[nodiscard]] static eng::rx::Subject<unsigned>& OnMerge();
};

} // namespace game
