#pragma once
// The component classes of a context's list as run-time type identities, position = index (the
// "componentTypes" of a components lookup).
#include <vector>

#include "engine/ecs/ComponentInfo.h"
#include "engine/ecs/ComponentList.h"

namespace game {

template <class List> [[nodiscard]] const std::vector<eng::ecs::TypeId>& ComponentTypesOf() {
    static const std::vector<eng::ecs::TypeId> types = [] {
        std::vector<eng::ecs::TypeId> made;
        for (const eng::ecs::ComponentInfo& info : List::Infos())
            made.push_back(info.type);
        return made;
    }();
    return types;
}

} // namespace game
