// The rx templates of the other numbers (engine/rx/CommonTypes.h), compiled once for the whole game.
#include "engine/rx/CommonTypesInstances.h"

namespace eng::rx {
THAW_RX_INSTANTIATE_COMMON(float)
THAW_RX_INSTANTIATE_COMMON(uint32_t)
THAW_RX_INSTANTIATE_COMMON(int64_t)
template class ReactiveCollection<int64_t>;
} // namespace eng::rx
