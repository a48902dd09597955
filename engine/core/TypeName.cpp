/*
 * Demangles a type's name through the C++ ABI and falls back to the raw name when that fails.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>

namespace eng {

std::string TypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler's buffer comes from malloc; name already holds a copy.
    std::free(demangled);
    return name;
}

} // namespace eng
