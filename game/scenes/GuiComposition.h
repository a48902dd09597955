#pragma once
// The GUI manager's persistent object (its two cameras, the popups controller with its pool, the
// screens controller) and the project-wide installer that exposes it.
#include <memory>

namespace eng {
class Scene;
namespace assets {
class AssetDatabase;
}
} // namespace eng

namespace game {

class GuiManagerInstaller;

// Builds the object in scene (the persistent one) and returns its installer.
std::shared_ptr<GuiManagerInstaller> BuildGuiManager(eng::Scene& scene, eng::assets::AssetDatabase& assets);

} // namespace game
