/*
 * Holds the process-wide merge stream, built at the first call.
 */
#include "game/board/instructions/MergeSoundSignal.h"

namespace game {

eng::rx::Subject<unsigned>& MergeSoundSignal::OnMerge() {
    static eng::rx::Subject<unsigned> onMerge;
    return onMerge;
}

} // namespace game
