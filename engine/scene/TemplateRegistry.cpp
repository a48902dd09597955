/*
 * Maps addresses to builders and runs them: Instantiate finds the builder, creates the named root
 * under the parent or in the active scene, and lets the builder fill it while a BuildScope holds
 * back the callbacks. A failed build is logged and its root destroyed, so the caller gets a
 * finished object or null.
 */
#include "engine/scene/TemplateRegistry.h"

#include <exception>
#include <map>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace eng {
namespace {

std::map<std::string, TemplateBuilder, std::less<>>& TemplateBuilders() {
    static std::map<std::string, TemplateBuilder, std::less<>> builders;
    return builders;
}

std::string LastSegment(std::string_view address) {
    // "ui/CoinView" gives "CoinView", an address without a slash is used whole, and one ending in
    // a slash gives an empty name.
    const size_t slash = address.find_last_of('/');
    return std::string(slash == std::string_view::npos ? address : address.substr(slash + 1));
}

} // namespace

void TemplateRegistry::Register(std::string address, TemplateBuilder builder) {
    TemplateBuilders()[std::move(address)] = std::move(builder);
}

void TemplateRegistry::Unregister(std::string_view address) {
    const auto it = TemplateBuilders().find(address);
    if (it != TemplateBuilders().end()) TemplateBuilders().erase(it);
}

bool TemplateRegistry::Has(std::string_view address) {
    return TemplateBuilders().find(address) != TemplateBuilders().end();
}

const TemplateBuilder* TemplateRegistry::Find(std::string_view address) {
    const auto it = TemplateBuilders().find(address);
    return it == TemplateBuilders().end() ? nullptr : &it->second;
}

GameObject* Instantiate(std::string_view address, GameObject* parent) {
    const TemplateBuilder* builder = TemplateRegistry::Find(address);
    if (!builder) {
        Log::Error("Cannot instantiate '{0}': no template is registered at that address", address);
        return nullptr;
    }
    // With a parent, its own scene's manager is used, which need not be the current one; the build
    // scope must be on the manager whose lifecycle the new objects join.
    SceneManager& manager = parent ? parent->GetScene().Manager() : SceneManager::Current();
    // Opened before the root exists and closed on leaving the function, so on failure DestroyNow
    // runs while the callbacks are still held back.
    SceneManager::BuildScope scope(manager);
    GameObject& root = parent ? parent->CreateChild(LastSegment(address))
                              : manager.ActiveScene().CreateRoot(LastSegment(address));
    try {
        (*builder)(root);
    } catch (...) {
        Log::Exception(std::current_exception(), Format("Instantiating template '{0}'", address));
        // Nothing of it has woken up yet: it goes without callbacks.
        manager.GetLifecycle().DestroyNow(root);
        return nullptr;
    }
    return &root;
}

} // namespace eng
