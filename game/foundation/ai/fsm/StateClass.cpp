/*
 * Takes a state class's readable name from the engine's type-name helper.
 */
#include "game/foundation/ai/fsm/StateClass.h"

#include "engine/core/TypeName.h"

#include <cstdlib>

namespace game::fsm {

std::string StateClassName(const std::type_info& type) { return eng::TypeName(type); }

} // namespace game::fsm
