#include "engine/render/Material.h"

#include <string>
#include <unordered_map>

namespace eng {

int Material::PropertyToID(std::string_view name) {
    // Ids are handed out in order of first use, so two names never share one.
    static std::unordered_map<std::string, int> ids;
    const auto [it, added] = ids.try_emplace(std::string(name), static_cast<int>(ids.size()) + 1);
    return it->second;
}

float Material::GetFloat(int id) const {
    const auto it = _floats.find(id);
    return it == _floats.end() ? 0.0f : it->second;
}

Color Material::GetColor(int id) const {
    const auto it = _colors.find(id);
    return it == _colors.end() ? Color::White() : it->second;
}

} // namespace eng
