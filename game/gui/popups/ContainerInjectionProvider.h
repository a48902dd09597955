#pragma once
// Which components of a popup's template the popups controller injects. With a provider on the
// instance only its listed elements are injected (those still there), not every component of the
// object and its children: the template lists the components that take services.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace game {

class InjectionProviders : public eng::Component {
public:
    // The listed components that are still there.
    [[nodiscard]] virtual std::vector<eng::Component*> Elements() const = 0;
};

class ContainerInjectionProvider final : public InjectionProviders {
public:
    [[nodiscard]] std::vector<eng::Component*> Elements() const override {
        std::vector<eng::Component*> present;
        for (const auto& element : elements)
            if (eng::Component* component = element.Get()) present.push_back(component);
        return present;
    }

    // ---- template data ------------------------------------------------------------------------
    std::vector<eng::ObjectRef<eng::Component>> elements;
};

} // namespace game
