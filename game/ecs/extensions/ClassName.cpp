#include "game/ecs/extensions/ClassName.h"

#include "engine/core/TypeName.h"

#include <cstdlib>
#include <string_view>

namespace game {

std::string UnqualifiedClassName(const std::type_info& type) {
    std::string name = eng::TypeName(type);
    // The last scope of the name, ignoring scopes inside template arguments.
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') start = i + 2;
    }
    return name.substr(start);
}

} // namespace game
