#pragma once
// How a tutorial's module makes its handler template known: one call per handler, at the start of
// the game, under the tutorial's template key (see TutorialsProvider.h). The template's root gets
// the handler component; the setup fills its designer fields and may build children.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/foundation/contracts/TemplateReference.h"

namespace game::TutorialHandlerTemplates {

// "tutorials/" + key: where the handler template of the key is registered.
[[nodiscard]] std::string AddressOf(std::string_view key);

// A template built by hand; its root must carry a component that implements ITutorialHandler.
void Register(std::string_view key, eng::TemplateBuilder builder);
void Unregister(std::string_view key);

template <typename THandler>
void Register(std::string_view key, std::function<void(eng::GameObject&, THandler&)> setup = {}) {
    Register(key, [setup = std::move(setup)](eng::GameObject& root) {
        auto& handler = root.AddComponent<THandler>();
        if (setup) setup(root, handler);
    });
}

// The same for a handler that shows a view: its view is TView's template (TView::Address), and
// setup fills the handler's other designer fields. TView's own template is registered apart.
template <typename THandler, typename TView>
void RegisterWithView(std::string_view key, std::function<void(eng::GameObject&, THandler&)> setup = {}) {
    Register<THandler>(key, [setup = std::move(setup)](eng::GameObject& root, THandler& handler) {
        handler.uiPrefab = TemplateReference(TView::Address);
        if (setup) setup(root, handler);
    });
}

} // namespace game::TutorialHandlerTemplates
