/*
 * Readies what the game's scenes are built from and registers their builders by name.
 * RegisterScenes first hands the asset database to the shared style and motion resources and
 * registers the templates, then gives SceneRegistry one builder for the bootstrap scene and one
 * per entry of LocationScenes. The builders run later, when a scene is asked for, and reach back
 * to the same Game. UnregisterScenes clears those shared resources and removes the builders. The
 * same table also answers which location follows another.
 */
#include "game/scenes/Scenes.h"

#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/json/Serializer.h"
#include "engine/render/Layers.h"
#include "engine/scene/SceneRegistry.h"
#include "game/board/wiring/BoardTemplates.h"
#include "game/colonists/bear/BearCreation.h"
#include "game/colonists/creation/ColonistsCreation.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/assets/MotionLibrary.h"
#include "game/foundation/ui/MainUiExtensions.h"
#include "game/foundation/ui/RewardIconsProvider.h"
#include "game/gui/helpers/MainUiCanvasGroupTarget.h"
#include "game/gui/style/UiStyleVisualizer.h"
#include "game/scenes/Game.h"
#include "game/scenes/StartupContent.h"
#include "game/tutorials/VN_T_1/VN_T_1_TutorialHandler.h"
#include "game/tutorials/VN_T_2/VN_T_2_TutorialHandler.h"
#include "game/tutorials/VN_T_3/VN_T_3_TutorialHandler.h"
#include "game/tutorials/VN_T_4/VN_T_4_TutorialHandler.h"
#include "game/tutorials/board_open/BoardOpen_TutorialHandler.h"
#include "game/tutorials/daily/DailyTutorialTemplates.h"
#include "game/tutorials/expedition/ExpeditionTutorialTemplates.h"
#include "game/tutorials/firstgen/FirstGenTutorials.h"
#include "game/tutorials/handlers/building_tutorials/BuildingTutorials.h"
#include "game/tutorials/late/LateTutorialTemplates.h"
#include "game/tutorials/presentation/TutorialPreviewView.h"
#include "game/ui/indicators/hud/HudTemplates.h"
#include "game/ui/indicators/world/WorldIndicatorTemplates.h"
#include "game/ui/planes/PanelTemplates.h"
#include "game/ui/planes/orders/OrdersTemplates.h"
#include "game/ui/popups/PopupTemplates.h"
#include "game/ui/popups/noenergy/NoEnergyPopupController.h"
#include "game/ui/popups/privacy/PrivacyPopupTemplate.h"
#include "game/ui/popups/quests/QuestPopupTemplates.h"

namespace game {
namespace {

// Stands second in the list RegisterScenes defines, between the default layer and that of the
// no-energy popup.
constexpr const char* PopupsSortingLayer = "Popups";

// The locations in the order the player goes through them: each scene and its location's key.
struct LocationScene {
    // The name the scene is registered under. StartupContent looks up the location settings' scene
    // names in the same registry, so a default location whose scene name differs from the one here
    // stops the start-up check with an error.
    const char* sceneName;
    const char* locationId;
};
// The order matters: NextLocationOf takes the following entry as the next location. A new location
// needs only its entry here to be registered, unregistered and reached from the one before it.
constexpr LocationScene LocationScenes[] = {{"Location-1", "location-1"}, {"Location-2", "location-2"}};

} // namespace

// Gives an empty string both for the last location and for a key the table does not have, so a
// caller cannot tell the two apart by the result. The key must not be null, since it is compared
// as text.
std::string NextLocationOf(const char* locationId) {
    // Stops one short of the end because a match reads entry i + 1. With two entries only i = 0 is
    // tried: "location-1" gives "location-2", while "location-2" is not compared at all and falls
    // through to the empty result.
    for (size_t i = 0; i + 1 < std::size(LocationScenes); ++i)
        if (std::string_view(LocationScenes[i].locationId) == locationId)
            return LocationScenes[i + 1].locationId;
    return {};
}

// The builders capture game by reference, so it has to outlive their registration, which
// UnregisterScenes ends. Its assets and mixers must already exist, as both are dereferenced while
// the templates are registered.
void RegisterScenes(Game& game) {
    // Popups draw above every other interface of the location, and what tutorials drive above them.
    eng::SortingLayer::Define({"Default", PopupsSortingLayer, NoEnergyPopupController::SortingLayer});
    UiStyleVisualizer::UseResources(game.Environment().assets);
    MotionLibrary::UseResources(game.Environment().assets);
    MainUiExtensions::Switch().SetTarget(std::make_shared<MainUiCanvasGroupTarget>());
    BoardTemplates::Register(*game.Environment().assets, game.Mixers().sounds->MasterGroup());
    PrivacyPopupTemplate::Register(*game.Environment().assets);
    PanelTemplates::Register(*game.Environment().assets);
    OrdersTemplates::Register(*game.Environment().assets);
    ColonistViewTemplate::Register();
    BearViewTemplate::Register();
    PopupTemplates::Register(*game.Environment().assets);
    QuestPopupTemplates::Register(*game.Environment().assets);
    WorldIndicatorTemplates::Register(*game.Environment().assets);
    HudTemplates::Register(*game.Environment().assets, game.Mixers().sounds->MasterGroup());
    TutorialPresentationTemplates::Register(*game.Environment().assets);
    LateTutorialTemplates::Register(*game.Environment().assets);
    DailyTutorialTemplates::Register(*game.Environment().assets);
    ExpeditionTutorialTemplates::Register(*game.Environment().assets);
    BuildingTutorials::Register(*game.Environment().assets);
    VN_T_1_TutorialHandler::Register(*game.Environment().assets);
    VN_T_2_TutorialHandler::Register(*game.Environment().assets);
    VN_T_3_TutorialHandler::Register(*game.Environment().assets);
    BoardOpen_TutorialHandler::Register(*game.Environment().assets);
    VN_T_4_TutorialHandler::Register();
    FirstGenTutorials::Register(*game.Environment().assets);
    // Icons that do not load skip just this step, and the scenes are still registered.
    // StartupContent::Check loads the same address and reports that failure.
    if (const auto icons = ConfigLoader::Load<RewardIconsProvider>(*game.Environment().assets,
                                                                   StartupContent::RewardIconsAddress))
        PopupTemplates::RegisterIcons(*icons);
    eng::SceneRegistry::Register(Game::BootstrapSceneName,
                                 [&game](eng::Scene& scene) { BuildBootstrapScene(game, scene); });
    // The id is copied into each builder rather than read through the loop's reference. It points
    // at a string literal, so it stays valid however late the scene is built.
    for (const LocationScene& location : LocationScenes)
        eng::SceneRegistry::Register(
            location.sceneName,
            [&game, id = location.locationId](eng::Scene& scene) { BuildLocationScene(game, scene, id); });
}

// Lets go of the asset database and the main interface target by setting them to null, then
// removes every name RegisterScenes added, walking the same table. The templates and sorting
// layers are not undone here.
void UnregisterScenes() {
    UiStyleVisualizer::UseResources(nullptr);
    MotionLibrary::UseResources(nullptr);
    MainUiExtensions::Switch().SetTarget(nullptr);
    eng::SceneRegistry::Unregister(Game::BootstrapSceneName);
    for (const LocationScene& location : LocationScenes)
        eng::SceneRegistry::Unregister(location.sceneName);
}

} // namespace game
