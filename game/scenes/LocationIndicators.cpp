/*
 * Builds the location's world marks as a stack of canvases: frost at order 5, snow at 6, then the
 * marks from 10 up to finished manufactures at 15. Build loads the location's config first,
 * because the frost and the two following markers take their data from it. Add makes a canvas with
 * its controller, template address and zoom range; the temperature and food markers also get their
 * layout at once through Marker. The frost controller holds no pointer to the snow, only the key
 * under which the snow is registered.
 */
#include "game/scenes/LocationIndicators.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/json/Serializer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/assets/ConfigLoader.h"
#include "game/foundation/assets/MotionLibrary.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/gui/particles/BaseParticleHandler.h"
#include "game/scenes/UiBuilder.h"
#include "game/ui/indicators/world/BuildingInformationUIController.h"
#include "game/ui/indicators/world/ColonistStatusesController.h"
#include "game/ui/indicators/world/CompleteManufactureUIController.h"
#include "game/ui/indicators/world/LocationOrderIndicatorUIController.h"
#include "game/ui/indicators/world/LocationTemperatureUIController.h"
#include "game/ui/indicators/world/ManufactureProgressUIController.h"
#include "game/ui/indicators/world/WorldIndicatorTemplates.h"

namespace game::LocationIndicators {
namespace {

const eng::Color FrostColour{0.85f, 0.93f, 1, 1};
constexpr int FrostOrder = 5; // over the settlement, under its marks
constexpr const char* TemperatureIndicatorKey = "temperature-indicator-world";

// Controller must have canvas, progressView and visibilityCameraRange fields. It sits on the
// canvas object itself, which is why the canvas can be fetched from root. The order counts from
// SortingOrder, so 4 gives a canvas at 10 + 4 = 14.
template <typename Controller>
Controller& Add(eng::Scene& scene, std::string name, std::string mark, MinMaxValue<float> range, int order) {
    eng::GameObject& root = UiBuilder::CanvasRoot(scene, std::move(name), SortingOrder + order);
    auto& controller = root.AddComponent<Controller>();
    controller.canvas = root.GetComponent<eng::Canvas>();
    controller.progressView = std::move(mark);
    controller.visibilityCameraRange = range;
    return controller;
}

// The component of the object at the name path below root ("Body/Label"), or null.
template <typename T> T* At(eng::GameObject& root, std::string_view path) {
    // Each pass takes one name off the path and steps to a direct child: "Body/Label" gives Body,
    // then Label, then an empty path that ends the walk. A missing name makes the result null; an
    // empty path looks on root itself. Among children of the same name the last one wins, as the
    // search doesn't stop at the first.
    eng::GameObject* object = &root;
    while (object && !path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        eng::GameObject* next = nullptr;
        for (eng::GameObject* child : object->Children())
            if (child->Name() == name) next = child;
        object = next;
        // The last name has to clear the path by hand: npos + 1 wraps to 0, so substr would return
        // the same name and the loop would look for it again one level down.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return object ? object->GetComponent<T>() : nullptr;
}

// A marker's layout under its controller's canvas; its root is what the controller moves.
eng::GameObject* Marker(FollowingMarkerController& controller, const char* address) {
    eng::GameObject* marker = eng::Instantiate(address, &controller.gameObject());
    // Without a layout the controller's root is left as it was, and the null return tells the
    // caller to skip wiring its parts.
    if (marker) controller.root = &marker->transform();
    return marker;
}

void BuildMarkers(eng::Scene& scene, const LocationIndicatorsConfig& config) {
    const MinMaxValue<float> range{BuildingMarksMinSize, BuildingMarksMaxSize};
    auto& temperature = Add<LocationTemperatureUIController>(
        scene, "TemperatureMarker", WorldIndicatorTemplates::TemperatureMarker, range, 4);
    temperature.targetFirePlace = config.fireplace;
    temperature.temperatureSprites = {"ui/indicators/fire-none", "ui/indicators/fire-1",
                                      "ui/indicators/fire-2"};
    if (eng::GameObject* marker = Marker(temperature, WorldIndicatorTemplates::TemperatureMarker)) {
        temperature.temperatureLabel = At<eng::Text>(*marker, "Body/Label");
        temperature.temperatureImageComponent = At<eng::Image>(*marker, "Body/Mode");
        // The world temperature indicator, as the location's links know it (the tutorials greet there).
        marker->AddComponent<InstanceKeyProvider>().key = TemperatureIndicatorKey;
    }
    auto& food = Add<FoodUiController>(scene, "FoodMarker", WorldIndicatorTemplates::FoodMarker, range, 4);
    food.targetRoot = config.food;
    Marker(food, WorldIndicatorTemplates::FoodMarker);
}

void BuildFrost(eng::Scene& scene, const LocationIndicatorsConfig& config) {
    eng::GameObject& root = UiBuilder::CanvasRoot(scene, "Frost", FrostOrder);
    // The snow falls over the frost, at full strength however faint the frost, from above the
    // screen's top edge and as wide as the screen.
    eng::GameObject& snow = UiBuilder::CanvasRoot(scene, "Snow", FrostOrder + 1);
    eng::GameObject& storm = eng::GameObject::Create("SnowStorm", &snow);
    // Half of 1920 plus 40 is 1000 points above the centre, which leaves the source 40 points
    // beyond the edge.
    storm.transform().SetLocalPosition({0, static_cast<float>(eng::Screen::DefaultHeight) / 2 + 40, 0});
    storm.AddComponent<BaseParticleHandler>();
    MotionLibrary::AddEffect(storm, "SnowStorm");
    storm.AddComponent<InstanceKeyProvider>().key = SnowStormKey;

    // The group is on Frost, so its alpha fades the cover but not the snow, which hangs under a
    // root of its own. The frost starts unseen and takes no touches: the cover would otherwise
    // catch taps meant for the settlement below.
    auto& group = root.AddComponent<eng::CanvasGroup>();
    group.SetAlpha(0);
    group.SetBlocksRaycasts(false);
    group.SetInteractable(false);
    eng::GameObject& cover = UiBuilder::Rect(root, "Cover");
    UiBuilder::AddImage(cover, FrostColour).SetRaycastTarget(false);
    auto& frost = root.AddComponent<FrozenScreenController>();
    frost.canvasGroup = &group;
    frost.particleHandlerKey = SnowStormKey;
    frost.temperatureConfig = config.frost;
}

} // namespace

void Build(eng::Scene& scene, eng::assets::AssetDatabase& assets, const std::string& locationId) {
    const auto loaded = ConfigLoader::Load<LocationIndicatorsConfig>(assets, locationId + ConfigSuffix);
    // A failed load falls back to a default config, so the same canvases and controllers are built
    // with or without the file.
    const LocationIndicatorsConfig config = loaded ? *loaded : LocationIndicatorsConfig{};
    BuildFrost(scene, config);
    const MinMaxValue<float> buildings{BuildingMarksMinSize, BuildingMarksMaxSize};
    Add<BuildingInformationUIController>(scene, "BuildingLevelIndicators",
                                         WorldIndicatorTemplates::BuildingLevel, buildings, 0);
    Add<ManufactureProgressUIController>(scene, "ManufactureIndicators",
                                         WorldIndicatorTemplates::ManufactureProgress, buildings, 1);
    Add<LocationOrderIndicatorUIController>(scene, "OrderIndicators", WorldIndicatorTemplates::Order,
                                            buildings, 2);
    // Colonists' troubles show at every zoom.
    Add<ColonistStatusesController>(scene, "ColonistStatusIndicators",
                                    WorldIndicatorTemplates::ColonistStatus, {0, BuildingMarksMaxSize}, 3);
    BuildMarkers(scene, config);
    // Made without Add, as this controller is given neither a canvas nor a zoom range here.
    eng::GameObject& results = UiBuilder::CanvasRoot(scene, "ManufactureResults", SortingOrder + 5);
    results.AddComponent<CompleteManufactureUIController>().progressView =
        WorldIndicatorTemplates::ManufactureResult;
}

} // namespace game::LocationIndicators
