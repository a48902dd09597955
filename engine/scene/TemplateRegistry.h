#pragma once
// Object templates ("prefabs") as C++ builder functions registered by address. A builder gets the
// new root object (named after the last segment of the address; it may rename it) and creates the
// children and components under it, setting their fields. Awake/OnEnable of everything it made
// run when Instantiate returns, unless an outer SceneManager::BuildScope holds them back longer.
//
//   eng::TemplateRegistry::Register("ui/CoinView", [](eng::GameObject& root) {
//       root.AddComponent<CoinView>().speed = 2.5f;
//       root.CreateChild("Icon").AddComponent<Image>();
//   });
//   eng::GameObject* coin = eng::Instantiate("ui/CoinView", &panel);
#include <functional>
#include <string>
#include <string_view>

namespace eng {

class GameObject;
class SceneManager;

using TemplateBuilder = std::function<void(GameObject& root)>;

class TemplateRegistry {
public:
    // A later registration under the same address replaces the earlier one.
    static void Register(std::string address, TemplateBuilder builder);
    static void Unregister(std::string_view address);
    [[nodiscard]] static bool Has(std::string_view address);
    // Null when nothing is registered at the address.
    [[nodiscard]] static const TemplateBuilder* Find(std::string_view address);
};

// Builds the template at address under parent (its local coordinates as the builder set them), or
// as a root of the active scene of SceneManager::Current() when parent is null. An unknown address
// or a builder that throws is an error line and null.
GameObject* Instantiate(std::string_view address, GameObject* parent = nullptr);

} // namespace eng
