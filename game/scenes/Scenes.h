#pragma once
// The scene builders of the game, registered by name: the bootstrap scene (BootstrapScene.cpp),
// each location's scene (LocationScene.cpp) and their registration (Scenes.cpp).
#include <string>

namespace game {

class Game;
}
namespace eng {
class Scene;
}
namespace game {

void RegisterScenes(Game& game);
void UnregisterScenes();

// The run's first scene: the application-wide installers, the one event system, the overlay that
// shows a start-up error, the privacy popup and the TB that starts the game.
void BuildBootstrapScene(Game& game, eng::Scene& scene);

// Each location's scene: its own context under the bootstrap scene's.
void BuildLocationScene(Game& game, eng::Scene& scene, const char* locationId);

// The location that follows locationId in the order the player goes through them; none for the last.
[[nodiscard]] std::string NextLocationOf(const char* locationId);

} // namespace game
