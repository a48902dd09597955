#include "game/scenes/LocationBuildings.h"

#include <algorithm>
#include <set>

#include "engine/render/Animator.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/contracts/BuildingsConfig.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/gui/particles/BaseParticleHandler.h"
#include "game/location/buildings/BuildingLevelHandler.h"
#include "game/location/buildings/BuildingLevelLabel.h"
#include "game/location/buildings/BuildingOpenHandlers.h"
#include "game/location/buildings/FurnaceHandlers.h"
#include "game/location/buildings/LocationBuilderView.h"
#include "game/location/buildings/LocationBuildingHandler.h"
#include "game/location/buildings/LocationBuildingPowerHandler.h"
#include "game/location/buildings/LocationManufactureHandler.h"
#include "game/location/buildings/UpgradeHandlers.h"
#include "game/location/buildings/VisibilityHandlers.h"
#include "game/location/camera/BuildingContextDirectionHandler.h"
#include "game/location/camera/RoofHandler.h"
#include "game/scenes/UiBuilder.h"
#include "game/ui/indicators/build/AllowToBuyBuildingsHandle.h"
#include "game/ui/indicators/build/BuildBuildingPopupOpenHandler.h"

namespace game {
namespace {

const eng::Color TitleColour{0.13f, 0.2f, 0.3f, 1};
const eng::Color RoofColour{0.94f, 0.97f, 1, 0.92f};
constexpr int TitleSize = 30;
constexpr int LevelSize = 26;
constexpr const char* UpgradeTrigger = "upgrade";
constexpr const char* WorkplaceSprite = "location/colonist";
constexpr float WorkplaceShare = 0.22f; // of the building's size

InstanceKeyProvider& Identify(eng::GameObject& object, const std::string& key) {
    auto& identifier = object.AddComponent<InstanceKeyProvider>();
    identifier.key = key;
    return identifier;
}

// The manufactures of a building (its workplaces), in configuration order.
std::vector<std::string> Workplaces(const BuildingsConfig* buildings, const std::string& key, bool& furnace) {
    std::vector<std::string> keys;
    furnace = false;
    if (!buildings) return keys;
    if (const auto* config = buildings->FurnaceConfigs().Find(key)) {
        furnace = true;
        return config->workerIds;
    }
    if (const auto* config = buildings->ManufactureConfigs().Find(key)) {
        const std::set<std::string> things(config->things.begin(), config->things.end());
        for (const auto& upgrade : config->upgrades)
            for (const std::string& element : upgrade.addElements)
                if (!things.contains(element) && std::find(keys.begin(), keys.end(), element) == keys.end())
                    keys.push_back(element);
    }
    return keys;
}

// A workplace along the foot of a built building: shown (a small worker) while its manufacture is
// available.
eng::GameObject& BuildWorkplace(eng::GameObject& built, const std::string& key, int index, int count,
                                eng::GameObject*& worker) {
    const float x = (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    const float half = WorkplaceShare / 2;
    eng::GameObject& place = UiBuilder::Rect(built, "Workplace " + key, {x - half, -0.02f}, {x + half, 0.2f});
    Identify(place, key);
    worker = &UiBuilder::Rect(place, "Worker");
    UiBuilder::AddImage(*worker, eng::Color::White(), WorkplaceSprite).SetRaycastTarget(false);
    worker->SetActive(false);
    return place;
}

void BuildFurnaceWorkplace(eng::GameObject& place, eng::GameObject& worker, eng::GameObject& building,
                           GameObjectIdentifier& buildingKey) {
    eng::GameObject& fire = eng::GameObject::Create("Fire", &place);
    auto& view = fire.AddComponent<LocationFurnaceViewHandler>();
    // The glow of the fire, as the mode sets it.
    view.lightMaterial = &fire.AddComponent<eng::SpriteRenderer>();
    for (const auto& [mode, factor] : {std::pair{FurnaceMode::Mode1, 0.5f}, std::pair{FurnaceMode::Mode2, 1.0f}}) {
        eng::GameObject& effect = eng::GameObject::Create(mode == FurnaceMode::Mode1 ? "Mode1" : "Mode2", &fire);
        view.elements.push_back({mode, &effect.AddComponent<BaseParticleHandler>(), factor});
    }
    view.elements.push_back({FurnaceMode::None, nullptr, 0.0f});
    auto& handler = place.AddComponent<LocationFurnaceHandler>();
    handler.guidProvider = place.GetComponent<GameObjectIdentifier>();
    handler.buildingGuidProvider = &buildingKey;
    handler.viewRoot = &worker;
    handler.indicatorRoot = &place.transform();
    handler.viewHandler = &view;

    auto& stepper = building.AddComponent<TempFireLevelHandler>();
    stepper.temp_priority = {FurnaceMode::None, FurnaceMode::Mode1, FurnaceMode::Mode2};
    stepper.instanceGuidProvider = &buildingKey;
    building.AddComponent<LocationFireHandler>().instanceGuidProvider = &buildingKey;
}

void BuildBuilding(eng::GameObject& canvas, const LocationPicturePlace& place, const BuildingsConfig* buildings) {
    // Anchored at the place's point of the game screen, so the settlement follows the screen's shape.
    const eng::Vector2 at{place.x / static_cast<float>(eng::Screen::DefaultWidth),
                          place.y / static_cast<float>(eng::Screen::DefaultHeight)};
    eng::GameObject& building = UiBuilder::Rect(canvas, "Building " + place.title, at, at);
    building.GetComponent<eng::RectTransform>()->SetSizeDelta({place.size, place.size});
    InstanceKeyProvider& key = Identify(building, place.key);
    auto& animator = building.AddComponent<eng::Animator>();

    // What shows while the building is built: its picture (the part a tap hits), title and level.
    eng::GameObject& built = UiBuilder::Rect(building, "Built");
    UiBuilder::AddImage(built, eng::Color::White(), place.sprite);
    eng::GameObject& title = UiBuilder::Rect(built, "Title", {-0.4f, -0.22f}, {1.4f, 0});
    UiBuilder::AddText(title, place.title, TitleSize, TitleColour);
    eng::GameObject& levelObject = UiBuilder::Rect(built, "Level", {-0.4f, -0.4f}, {1.4f, -0.2f});
    eng::Text& levelText = UiBuilder::AddText(levelObject, BuildingLevelLabel::LevelText(0), LevelSize, TitleColour);
    // Snow on the roof, seen only from afar.
    eng::GameObject& roof = UiBuilder::Rect(built, "Roof", {0.08f, 0.7f}, {0.92f, 0.98f});
    eng::Image& roofImage = UiBuilder::AddImage(roof, RoofColour);
    roofImage.SetRaycastTarget(false);
    roof.AddComponent<RoofHandler>()._meshRenderer = &roofImage;
    built.SetActive(false);
    // What a tap hits while the building is not built: its place, which opens the build popup and
    // goes away once the building stands.
    eng::GameObject& placeObject = UiBuilder::Rect(building, "Place");
    UiBuilder::AddImage(placeObject, eng::Color{1, 1, 1, 0});
    placeObject.AddComponent<BuildBuildingPopupOpenHandler>().buildID = place.key;
    // Every building of the location may be bought once its price is in the buffers.
    building.AddComponent<AlwaysAllowToBuyBuildingHandler>().buildingId = place.key;

    auto& handler = building.AddComponent<LocationBuildingHandler>();
    handler.guidProvider = &key;
    building.AddComponent<LocationBuildingOpenHandler>();
    // The building camera looks at the building straight on, as the settlement is drawn.
    building.AddComponent<BuildingContextDirectionHandler>();
    auto& level = building.AddComponent<BuildingLevelHandler>();
    building.AddComponent<LocationBuildingPowerHandler>();
    auto& label = levelObject.AddComponent<BuildingLevelLabel>();
    label.levelHandler = &level;
    label.label = &levelText;

    auto& visibility = building.AddComponent<SimpleGameObjectVisibilityHandler>();
    visibility.reference = &built;
    auto& upgrade = building.AddComponent<BuildingUpgradeHandler>();
    upgrade.animator = &animator;
    upgrade.upgradeTrigger = UpgradeTrigger;
    auto& ready = building.AddComponent<BuildingReadyForUpgradeHandler>();
    ready.animator = &animator;
    auto& view = building.AddComponent<LocationBuilderView>();
    view.visibilityHandlers = {&visibility};
    view.upgradeHandlers = {&upgrade};
    view.readyForUpgradeHandlers = {&ready};

    bool furnace = false;
    const std::vector<std::string> workplaces = Workplaces(buildings, place.key, furnace);
    for (size_t i = 0; i < workplaces.size(); ++i) {
        eng::GameObject* worker = nullptr;
        eng::GameObject& workplace = BuildWorkplace(built, workplaces[i], static_cast<int>(i),
                                                    static_cast<int>(workplaces.size()), worker);
        if (furnace) {
            BuildFurnaceWorkplace(workplace, *worker, building, key);
            continue;
        }
        auto& manufacture = workplace.AddComponent<LocationManufactureHandler>();
        manufacture.guidProvider = workplace.GetComponent<GameObjectIdentifier>();
        manufacture.viewRoot = worker;
        manufacture.indicatorRoot = &workplace.transform();
        manufacture.workstationTransform = &workplace.transform();
    }
}

} // namespace

eng::GameObject& LocationBuildings::Build(eng::Scene& scene, const std::vector<LocationPicturePlace>* places,
                                          const BuildingsConfig* buildings) {
    eng::GameObject& canvas = UiBuilder::CanvasRoot(scene, "LocationBuildings", SortingOrder);
    if (!places) return canvas;
    for (const LocationPicturePlace& place : *places)
        BuildBuilding(canvas, place, buildings);
    return canvas;
}

} // namespace game
