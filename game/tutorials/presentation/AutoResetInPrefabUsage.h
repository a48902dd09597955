#pragma once
// Settings carried by an object template for the tools that reset template instances: whether the
// children are reset too (or only they), and which components are left alone. The game itself
// reads none of them.
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class AutoResetInPrefabUsage final : public eng::Component {
public:
    bool withChilds = false;
    bool onlyChilds = false;
    std::vector<eng::Component*> ignoredComponents;

    [[nodiscard]] const std::vector<eng::Component*>& IgnoredComponents() const { return ignoredComponents; }
};

} // namespace game
