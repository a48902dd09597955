/*
 * Keeps the builders in one process-wide map sorted by name, which is also the order Names()
 * returns.
 */
#include "engine/scene/SceneRegistry.h"

#include <map>

namespace eng {
namespace {

std::map<std::string, SceneBuilder, std::less<>>& SceneBuilders() {
    // Created on first use, so registering from another file's static initialiser works. The
    // transparent comparison finds a string_view without building a string.
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}

} // namespace

void SceneRegistry::Register(std::string name, SceneBuilder builder) {
    SceneBuilders()[std::move(name)] = std::move(builder);
}

void SceneRegistry::Unregister(std::string_view name) {
    const auto it = SceneBuilders().find(name);
    if (it != SceneBuilders().end()) SceneBuilders().erase(it);
}

bool SceneRegistry::Has(std::string_view name) { return SceneBuilders().find(name) != SceneBuilders().end(); }

const SceneBuilder* SceneRegistry::Find(std::string_view name) {
    const auto it = SceneBuilders().find(name);
    // The pointer stays valid while other names come and go, until this entry is erased.
    return it == SceneBuilders().end() ? nullptr : &it->second;
}

std::vector<std::string> SceneRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& [name, builder] : SceneBuilders())
        out.push_back(name);
    return out;
}

} // namespace eng
