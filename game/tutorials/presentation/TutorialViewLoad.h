#pragma once
// The making of a tutorial's view, shared by the handler bases: the view template made under the
// handler (local space), held in the handler's view slot, injected with the handler's container
// and shown. A template that cannot be made, or whose root has no TView, throws (and so fails the
// flow that asked for it); the slot then stays as it was.
#include <stdexcept>
#include <string>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/foundation/contracts/TemplateReference.h"

namespace game::TutorialViewLoad {

template <typename TView>
void Load(const TemplateReference& prefab, eng::GameObject& handler, eng::di::Container* container,
          eng::ObjectRef<TView>& slot) {
    const std::string address = prefab.AssetGUID();
    eng::GameObject* instance = eng::Instantiate(address, &handler);
    if (!instance) throw std::runtime_error("The tutorial view '" + address + "' could not be made");
    auto* view = instance->GetComponent<TView>();
    if (!view) {
        eng::Destroy(instance);
        throw std::runtime_error("The tutorial view '" + address + "' has no view component at its root");
    }
    slot = view;
    if (container) container->Inject(*view);
    view->Show();
}

} // namespace game::TutorialViewLoad
