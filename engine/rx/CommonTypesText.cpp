// The rx templates of texts (engine/rx/CommonTypes.h), compiled once for the whole game.
#include "engine/rx/CommonTypesInstances.h"

namespace eng::rx {
THAW_RX_INSTANTIATE_COMMON(std::string)
template class ReactiveCollection<std::string>;
} // namespace eng::rx
