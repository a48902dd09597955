#pragma once
// The scene builders of the game, registered by name.

namespace game {

class Game;
}
namespace eng {
class Scene;
}
namespace game {

void RegisterScenes(Game& game);
void UnregisterScenes();

// Each location's scene: its own context under the bootstrap scene's.
void BuildLocationScene(Game& game, eng::Scene& scene, const char* locationId);

} // namespace game
