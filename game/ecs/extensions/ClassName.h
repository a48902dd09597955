#pragma once
// The unqualified class name of a run-time type ("DestroySystem" for game::DestroySystem), for the
// text forms of systems and for error lines.
#include <string>
#include <typeinfo>

namespace game {

[[nodiscard]] std::string UnqualifiedClassName(const std::type_info& type);

} // namespace game
