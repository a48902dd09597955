/*
 * Maps an option kind to a short phrase; a value outside the enumerators falls past the switch and
 * gives plain "option".
 */
#include "engine/debug/Option.h"

namespace eng::debug {

std::string_view ToString(OptionKind kind) {
    switch (kind) {
    case OptionKind::Action:
        return "action";
    case OptionKind::Bool:
        return "bool property";
    case OptionKind::Int:
        return "int property";
    case OptionKind::Float:
        return "float property";
    case OptionKind::String:
        return "string property";
    }
    return "option";
}

} // namespace eng::debug
