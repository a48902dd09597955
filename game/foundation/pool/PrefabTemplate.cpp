/*
 * Turns a registered address into a PrefabTemplate and builds templates into live objects.
 * FromRegistry yields a self-contained pair of name and builder, which InstantiateTemplate runs on
 * a fresh root object. Failures are logged and come back as null, so callers must check the
 * result.
 */
#include "game/foundation/pool/PrefabTemplate.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game {

std::shared_ptr<const PrefabTemplate> PrefabTemplate::FromRegistry(std::string_view address) {
    const eng::TemplateBuilder* builder = eng::TemplateRegistry::Find(address);
    if (!builder) return nullptr;
    const size_t slash = address.find_last_of('/');
    // "ui/popups/Reward" gives "Reward"; an address without a slash is used whole.
    std::string name(slash == std::string_view::npos ? address : address.substr(slash + 1));
    return std::make_shared<const PrefabTemplate>(PrefabTemplate{std::move(name), *builder});
}

eng::GameObject* InstantiateTemplate(const PrefabTemplate& prefab, eng::GameObject* parent) {
    if (!prefab.IsSet()) {
        eng::Log::Error("Cannot instantiate template '{0}': it has no builder", prefab.name);
        return nullptr;
    }
    eng::SceneManager& manager = parent ? parent->GetScene().Manager() : eng::SceneManager::Current();
    // Declared outside the try block, so the scope is still open when the catch block destroys a
    // half-built root.
    const eng::SceneManager::BuildScope scope(manager);
    eng::GameObject& root =
        parent ? parent->CreateChild(prefab.name) : manager.ActiveScene().CreateRoot(prefab.name);
    try {
        prefab.builder(root);
    } catch (...) {
        eng::Log::Exception(std::current_exception(),
                            eng::Format("Instantiating template '{0}'", prefab.name));
        // Nothing of it has woken up yet: it goes without callbacks.
        manager.GetLifecycle().DestroyNow(root);
        return nullptr;
    }
    return &root;
}

} // namespace game
