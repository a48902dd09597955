#pragma once
// The game's scenes as C++ builder functions, registered by name (what a scene file is elsewhere).
// A builder creates the scene's objects and components and sets their fields; Awake/OnEnable of
// everything it made run when it returns.
//
//   eng::SceneRegistry::Register("Bootstrap", [](eng::Scene& scene) {
//       eng::GameObject& root = scene.CreateRoot("TB");
//       root.AddComponent<TB>();
//   });
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Scene;

using SceneBuilder = std::function<void(Scene&)>;

class SceneRegistry {
public:
    // A later registration under the same name replaces the earlier one.
    static void Register(std::string name, SceneBuilder builder);
    static void Unregister(std::string_view name);
    [[nodiscard]] static bool Has(std::string_view name);
    // Null when nothing is registered under the name.
    [[nodiscard]] static const SceneBuilder* Find(std::string_view name);
    [[nodiscard]] static std::vector<std::string> Names();
};

} // namespace eng
