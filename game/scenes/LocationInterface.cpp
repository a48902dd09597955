/*
 * Four builders, each called on its own, put the location's interface into the scene. BuildPlanes
 * makes the planes canvas at order 100 and turns the building config into panel linkers, collected
 * in the PanelsLinker it returns. BuildPopupOpeners and BuildDeveloperTools add components to
 * plain roots without a canvas. BuildMainScreen puts the HUD at order 50, so the planes draw over
 * it, and needs the cameras built beforehand, since the quest pointer is tied to their state
 * controller.
 */
#include "game/scenes/LocationInterface.h"

#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/json/Serializer.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/board/model/MergeElementsList.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/ui/MainUiExtensions.h"
#include "game/gui/cameras/ICameraProvider.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/location/camera/CameraContextSwitchController.h"
#include "game/location/startup/LocationUiCameraInstallerToUI.h"
#include "game/meta/tasks/TaskConfigAssets.h"
#include "game/scenes/LocationBoardsDebugger.h"
#include "game/scenes/LocationCameras.h"
#include "game/scenes/PopupsDebugger.h"
#include "game/scenes/TutorialPresentationDebugger.h"
#include "game/scenes/UiBuilder.h"
#include "game/ui/indicators/hud/HudTemplates.h"
#include "game/ui/indicators/hud/QuestPanel.h"
#include "game/ui/planes/FurnacePanel.h"
#include "game/ui/planes/MergeTablePanel.h"
#include "game/ui/planes/PanelBases.h"
#include "game/ui/planes/PanelTemplates.h"
#include "game/ui/popups/building/OpenBuildingPopupHandlers.h"
#include "game/ui/popups/debug/OrdersTestHandler.h"
#include "game/ui/popups/debug/SimpleRoadMaterialConfigurer.h"
#include "game/ui/popups/debug/TaskLoggers.h"
#include "game/ui/popups/debug/TimeScaleDebugger.h"
#include "game/ui/popups/elementinfo/MergeElementInfoPopupController.h"
#include "game/ui/popups/expedition/ExpeditionPopupController.h"
#include "game/ui/popups/noenergy/NoEnergyPopupController.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "game/ui/popups/resetgenerator/ResetGeneratorPopupController.h"
#include "game/ui/popups/scheduler/SchedulerPopupsController.h"
#include "game/ui/popups/settings/SettingsPopupController.h"

namespace game {
namespace {

// Over the settlement, under the popups.
constexpr int PlanesSortingOrder = 100;
// Over the world indicators, under the planes.
constexpr int MainScreenSortingOrder = 50;
// Registers the object under key for the code that finds scene objects by key.
void Identify(eng::GameObject& object, const char* key) {
    auto& identifier = object.AddComponent<InstanceKeyProvider>();
    identifier.key = key;
    identifier.staticIdentify = true;
}

} // namespace

// A furnace gets a FurnaceViewLinker, another building with a board a MergeTablePanelLinker, and a
// building with neither gets nothing. With a null config, or one without buildings, the canvas,
// the root and an empty linker are still made, so the caller gets both results either way. They
// are components of the Planes object and last no longer than it does.
PanelsLinker& BuildPlanes(eng::Scene& scene, const LocationConfig* config, PlanesRootProvider*& root) {
    eng::GameObject& planes = UiBuilder::CanvasRoot(scene, "Planes", PlanesSortingOrder);
    Identify(planes, MainUiExtensions::LocationUiHandlerKey);
    root = &planes.AddComponent<PlanesRootProvider>();
    root->canvas = planes.GetComponent<eng::Canvas>();
    auto& linker = planes.AddComponent<PanelsLinker>();
    if (config && config->BuildingConfig()) {
        for (const auto& building : config->BuildingConfig()->Buildings()) {
            // The furnace check comes before the one for an empty board: a furnace gets its panel
            // even with no board id, and the continue keeps it from getting a merge table as well.
            if (config->BuildingConfig()->FurnaceConfigs().Find(building.BuildingId())) {
                auto& furnace =
                    planes.CreateChild("Furnace " + building.BuildingId()).AddComponent<FurnaceViewLinker>();
                furnace.key = building.BuildingId();
                furnace.configs.buildingId = building.BuildingId();
                furnace.configs.boardId = building.BoardId();
                furnace.configs.furnaceView = FurnacePanelTemplate::Address;
                linker.panelLinkers.emplace_back(&furnace);
                continue;
            }
            if (building.BoardId().empty()) continue;
            auto& table = planes.CreateChild("MergeTable " + building.BuildingId())
                              .AddComponent<MergeTablePanelLinker>();
            table.key = building.BuildingId();
            table.configs.buildingId = building.BuildingId();
            table.configs.tableView = MergeTablePanelTemplate::Address;
            linker.panelLinkers.emplace_back(&table);
        }
    }
    scene.CreateRoot("BoardsDebugger").AddComponent<LocationBoardsDebugger>();
    return linker;
}

// The openers are added with no fields set, so they depend on no other builder here. They share
// one object, so switching PopupOpeners off would switch them off together, along with the two
// debuggers added last.
void BuildPopupOpeners(eng::Scene& scene) {
    eng::GameObject& openers = scene.CreateRoot("PopupOpeners");
    openers.AddComponent<OpenBuildPopupHandler>();
    openers.AddComponent<OpenUpgradePopupHandler>();
    openers.AddComponent<ExpeditionPopupHandler>();
    openers.AddComponent<ResetGeneratorPopupHandler>();
    openers.AddComponent<NoEnergyPopupOpenHandler>();
    openers.AddComponent<ElementInfoPopupOpenHandler>();
    openers.AddComponent<SchedulerPopupHandler>();
    openers.AddComponent<SettingsPopupOpenHandler>();
    openers.AddComponent<OpenTaskPopupHandler>();
    openers.AddComponent<PopupsDebugger>();
    openers.AddComponent<TutorialPresentationDebugger>();
    scene.CreateRoot("TimeScaleDebugger").AddComponent<TimeScaleDebugger>();
}

void BuildDeveloperTools(eng::assets::AssetDatabase& assets, eng::Scene& scene, const char* locationId) {
    eng::GameObject& tools = scene.CreateRoot("DeveloperTools");
    auto& orders = tools.CreateChild("Orders").AddComponent<OrdersTestHandler>();
    // locationId must not be null, as a std::string is made from it for the path: an id "camp"
    // loads "camp/tasks/Orders".
    orders.source = assets.Load<TaskScriptable>(std::string(locationId) + "/tasks/Orders");
    orders.mergeElementsList =
        ConfigLoader::Load<MergeElementsList>(assets, MergeElementInfoPopupController::MergeElementsAddress);
    auto& runner = tools.AddComponent<AllOrderTestsRunner>();
    // The runner is handed its handlers by address; a further handler must be added to this list
    // as well as to the tools.
    runner.handlers = {&orders};
    // The settlement's picture has no road yet: the switch has nothing to paint.
    auto& road = tools.AddComponent<SimpleRoadMaterialConfigurer>();
    road.roadMaterial_m5 = std::make_shared<eng::Material>("road_m5");
    road.roadMaterial_z0 = std::make_shared<eng::Material>("road_z0");
    road.roadMaterial_p5 = std::make_shared<eng::Material>("road_p5");
#ifndef NDEBUG
    eng::GameObject& loggers = tools.CreateChild("TaskLoggers");
    // Switched off before the loggers are added, so they don't sit on an active object until it is
    // turned on.
    loggers.SetActive(false);
    loggers.AddComponent<TestDailyTasks>();
    loggers.AddComponent<TestOrder>();
    // With NDEBUG the object isn't made and taskLoggers keeps its default, so code using it has to
    // allow for that.
    runner.taskLoggers = &loggers;
#endif
}

void BuildMainScreen(eng::assets::AssetDatabase& assets, eng::Scene& scene, const LocationCameras& cameras) {
    eng::GameObject& root = UiBuilder::CanvasRoot(scene, "MainScreen", MainScreenSortingOrder);
    root.AddComponent<LocationUiCameraInstallerToUI>().c = root.GetComponent<eng::Canvas>();
    eng::GameObject* screen = assets.Instantiate(HudTemplates::MainScreen, &root);
    // Without a screen the canvas root stays, empty. Without a switch controller the screen stays
    // too, but its quest pointer isn't tied to the camera states.
    if (!screen || !cameras.switchController) return;
    // The pointer is optional in the layout. It gets the same state controller that
    // LocationCameras::Build gave the switch, so both work from one camera state.
    if (auto* pointer = screen->GetComponentInChildren<FirstQuestFollowHelper>())
        pointer->cameraStateController = cameras.switchController->cameraStateController.Get();
}

} // namespace game
