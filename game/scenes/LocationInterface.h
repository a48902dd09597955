#pragma once
// The location scene's interface: the HUD planes with their panels, the openers of its popups, the
// developers' tools and the main screen.
namespace eng {
class Scene;
namespace assets {
class AssetDatabase;
}
} // namespace eng

namespace game {

struct LocationCameras;
struct LocationConfig;
class PanelsLinker;
class PlanesRootProvider;

// The HUD planes: their root on the interface camera, the furnace's panel and one merge table per
// building with a board, registered by the location's linking; and the console's way into the
// boards. root is set to the planes' root.
PanelsLinker& BuildPlanes(eng::Scene& scene, const LocationConfig* config, PlanesRootProvider*& root);

// The openers of the location's popups, one per input command.
void BuildPopupOpeners(eng::Scene& scene);

// The developers' tools of the location: the check of its orders against the merge elements, the
// road's looks and, in debug builds, the loggers of the active tasks (switched on from the console).
void BuildDeveloperTools(eng::assets::AssetDatabase& assets, eng::Scene& scene, const char* locationId);

// The main screen: counters, clock, buttons, the quest panel and its pointer, which follows the
// location's camera states. A faulty layout leaves the screen out (its error line names the file).
void BuildMainScreen(eng::assets::AssetDatabase& assets, eng::Scene& scene, const LocationCameras& cameras);

} // namespace game
