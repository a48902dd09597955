#pragma once
// The name of a C++ type as written in code ("game::BoardService"), for log lines and errors.
#include <string>
#include <typeinfo>

namespace eng {

[[nodiscard]] std::string TypeName(const std::type_info& type);

} // namespace eng
