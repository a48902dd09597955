#include "game/foundation/ai/fsm/StateClass.h"

#include <cstdlib>
#include <cxxabi.h>

namespace game::fsm {

std::string StateClassName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

} // namespace game::fsm
