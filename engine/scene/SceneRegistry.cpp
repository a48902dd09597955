#include "engine/scene/SceneRegistry.h"

#include <map>

namespace eng {
namespace {

std::map<std::string, SceneBuilder, std::less<>>& Builders() {
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}

} // namespace

void SceneRegistry::Register(std::string name, SceneBuilder builder) {
    Builders()[std::move(name)] = std::move(builder);
}

void SceneRegistry::Unregister(std::string_view name) {
    const auto it = Builders().find(name);
    if (it != Builders().end()) Builders().erase(it);
}

bool SceneRegistry::Has(std::string_view name) { return Builders().find(name) != Builders().end(); }

const SceneBuilder* SceneRegistry::Find(std::string_view name) {
    const auto it = Builders().find(name);
    return it == Builders().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& [name, builder] : Builders())
        out.push_back(name);
    return out;
}

} // namespace eng
