#pragma once
// A template that a pool can make instances of: the name of the new root object and the builder
// that fills it. Templates registered by address (engine/scene/TemplateRegistry.h) become one when
// they are loaded; scene data can also hand a builder over directly.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/TemplateRegistry.h"

namespace eng {
class GameObject;
}

namespace game {

struct PrefabTemplate {
    std::string name;
    eng::TemplateBuilder builder;

    [[nodiscard]] bool IsSet() const { return static_cast<bool>(builder); }

    // The template registered at address (its root named after the address's last segment), or
    // null when nothing is registered there.
    [[nodiscard]] static std::shared_ptr<const PrefabTemplate> FromRegistry(std::string_view address);
};

// Builds the template under parent (a root of the active scene when null), as eng::Instantiate
// does for an address: Awake/OnEnable of what it made run when it returns. A template without a
// builder, or a builder that throws, is an error line and null.
eng::GameObject* InstantiateTemplate(const PrefabTemplate& prefab, eng::GameObject* parent);

} // namespace game
