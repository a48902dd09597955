// The rx templates of the flags, the plain counts and the pure triggers (engine/rx/CommonTypes.h),
// compiled once for the whole game.
#include "engine/rx/CommonTypesInstances.h"

namespace eng::rx {
THAW_RX_INSTANTIATE_COMMON(bool)
THAW_RX_INSTANTIATE_COMMON(int)
THAW_RX_INSTANTIATE_COMMON(::eng::rx::Unit)
template class ReactiveCollection<int>;
} // namespace eng::rx
