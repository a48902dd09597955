#include "game/scenes/LocationBuildings.h"

#include <algorithm>
#include <set>

#include "engine/render/Animator.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/colonists/states/ScheduleHandlers.h"
#include "game/foundation/assets/MotionLibrary.h"
#include "game/foundation/contracts/BuildingsConfig.h"
#include "game/foundation/contracts/GetEatPositionHandler.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/gui/particles/BaseParticleHandler.h"
#include "game/gui/particles/ParticleHandlers.h"
#include "game/location/buildings/AnimatorParticlePlayer.h"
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
#include "game/location/places/LocationPlaces.h"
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
// The upgrade animation's event that plays the level-up effect.
constexpr const char* LevelUpEvent = "levelup";
constexpr const char* WorkplaceSprite = "location/colonist";
constexpr float WorkplaceShare = 0.22f; // of the building's size
// The footprint of a building on the ground, as a share of its picture's size (the navigation
// mesh leaves the same square out), and how far in front of it colonists stand to work or to go
// to bed.
constexpr float FootprintShare = 0.72f;
constexpr float FrontDistance = 0.9f;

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
        // A kitchen's seats come with its levels too, but are no workplaces.
        std::set<std::string> things(config->things.begin(), config->things.end());
        if (const auto* kitchen = buildings->KitchenConfigs().Find(key))
            things.insert(kitchen->SitPlaces().begin(), kitchen->SitPlaces().end());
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
    for (const auto& [mode, factor] :
         {std::pair{FurnaceMode::Mode1, 0.5f}, std::pair{FurnaceMode::Mode2, 1.0f}}) {
        eng::GameObject& effect =
            eng::GameObject::Create(mode == FurnaceMode::Mode1 ? "Mode1" : "Mode2", &fire);
        view.elements.push_back({mode, &effect.AddComponent<BaseParticleHandler>(), factor});
        MotionLibrary::AddEffect(effect, mode == FurnaceMode::Mode1 ? "FurnaceFlame" : "FurnaceBlaze");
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

// Where a building stands on the ground: its middle and the half width of its footprint.
struct Footing {
    eng::Vector3 centre;
    float half = 0;

    // A point along the building's front (the side facing the bottom of the screen), share 0..1
    // from its left.
    [[nodiscard]] eng::Vector3 Front(float share) const {
        return {centre.x - half + share * 2 * half, 0, centre.z - half - FrontDistance};
    }
    // A point inside the footprint, on the line halfway between its middle and its front.
    [[nodiscard]] eng::Vector3 Inside(float share) const {
        return {centre.x - half * 0.8f + share * 1.6f * half, 0, centre.z - half * 0.4f};
    }
};

// The location's ground, under the picture: the places colonists go to, as world objects.
struct Ground {
    eng::GameObject* root = nullptr;
    LocationPictureWorld world;

    [[nodiscard]] Footing FootingOf(const LocationPicturePlace& place) const {
        const eng::Vector2 screen{place.x / static_cast<float>(eng::Screen::DefaultWidth),
                                  place.y / static_cast<float>(eng::Screen::DefaultHeight)};
        return {world.GroundPoint(screen),
                place.size * world.UnitsPerPoint(static_cast<float>(eng::Screen::DefaultWidth)) *
                    FootprintShare / 2};
    }
    eng::GameObject& Point(eng::GameObject& parent, const std::string& name, eng::Vector3 position) const {
        eng::GameObject& object = eng::GameObject::Create(name, &parent);
        object.transform().SetPosition(position);
        return object;
    }
};

float Share(size_t index, size_t count) {
    return (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
}

// The work done at a workplace during work hours, as the layout names it.
void AddScheduleHandler(eng::GameObject& workplace, const std::string& work) {
    if (work == "kitchen")
        workplace.AddComponent<LocationKitchenScheduleHandler>();
    else if (work == "sawmill")
        workplace.AddComponent<LocationSawmillScheduleHandler>();
    else if (work == "outpost")
        workplace.AddComponent<LocationOutpostScheduleHandler>();
}

// The beds of a hostel: each steps off the ground in front of the building and lies inside it.
void BuildBeds(const Ground& ground, eng::GameObject& site, const Footing& footing,
               const std::vector<std::string>& beds) {
    for (size_t i = 0; i < beds.size(); ++i) {
        eng::GameObject& bed = ground.Point(site, "Bed " + beds[i], footing.Inside(Share(i, beds.size())));
        Identify(bed, beds[i]);
        auto& handler = bed.AddComponent<LocationBedHandler>();
        handler.standTransform =
            &ground.Point(bed, "Stand", footing.Front(Share(i, beds.size()))).transform();
        handler.sleepTransform =
            &ground.Point(bed, "Sleep", footing.Inside(Share(i, beds.size()))).transform();
    }
}

// A kitchen's waiting line, the place where food is taken, and its seats (by the kitchen's seat
// keys, in order).
void BuildKitchen(const Ground& ground, eng::GameObject& site, const LocationPicturePlace& place,
                  const std::vector<std::string>& seats) {
    auto& queue = site.AddComponent<LocationQueueProvider>();
    for (size_t i = 0; i < place.queue.size(); ++i)
        queue.places.push_back(&ground.Point(site, "Queue " + std::to_string(i), place.queue[i])
                                    .AddComponent<QueuePositionHandler>());
    site.AddComponent<GetEatPositionHandler>().target = &ground.Point(site, "Food stand", place.stand);
    for (size_t i = 0; i < seats.size() && i < place.seats.size(); ++i) {
        eng::GameObject& seat = ground.Point(site, "Seat " + seats[i], place.seats[i]);
        Identify(seat, seats[i]);
        seat.AddComponent<TableSitHandler>();
    }
}

void BuildBuilding(eng::GameObject& canvas, const Ground& ground, const LocationPicturePlace& place,
                   const BuildingsConfig* buildings) {
    // Anchored at the place's point of the game screen, so the settlement follows the screen's shape.
    const eng::Vector2 at{place.x / static_cast<float>(eng::Screen::DefaultWidth),
                          place.y / static_cast<float>(eng::Screen::DefaultHeight)};
    eng::GameObject& building = UiBuilder::Rect(canvas, "Building " + place.title, at, at);
    building.GetComponent<eng::RectTransform>()->SetSizeDelta({place.size, place.size});
    InstanceKeyProvider& key = Identify(building, place.key);
    auto& animator = building.AddComponent<eng::Animator>();
    animator.SetController(MotionLibrary::Controller("Building"));

    // What shows while the building is built: its picture (the part a tap hits), title and level.
    eng::GameObject& built = UiBuilder::Rect(building, "Built");
    UiBuilder::AddImage(built, eng::Color::White(), place.sprite);
    // The name and level, like the roof, show only from afar: up close the panel's header names the
    // building, and a neighbour's name would be cut by the screen's edge.
    eng::GameObject& title = UiBuilder::Rect(built, "Title", {-0.4f, -0.36f}, {1.4f, -0.14f});
    UiBuilder::ShownFromAfar(title, UiBuilder::AddText(title, place.title, TitleSize, TitleColour));
    eng::GameObject& levelObject = UiBuilder::Rect(built, "Level", {-0.4f, -0.54f}, {1.4f, -0.34f});
    eng::Text& levelText =
        UiBuilder::AddText(levelObject, BuildingLevelLabel::LevelText(0), LevelSize, TitleColour);
    UiBuilder::ShownFromAfar(levelObject, levelText);
    bool furnace = false;
    const std::vector<std::string> workplaces = Workplaces(buildings, place.key, furnace);
    // Snow on the roof, seen only from afar; the fireplace burns in the open.
    if (!furnace) {
        eng::GameObject& roof = UiBuilder::Rect(built, "Roof", {0.08f, 0.7f}, {0.92f, 0.98f});
        eng::Image& roofImage = UiBuilder::AddImage(roof, RoofColour);
        roofImage.SetRaycastTarget(false);
        UiBuilder::ShownFromAfar(roof, roofImage);
    }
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
    // The building's places on the ground, found through its handler.
    const Footing footing = ground.FootingOf(place);
    eng::GameObject& site = ground.Point(*ground.root, "Site " + place.title, footing.centre);
    handler.handlersRoot = &site;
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
    // The celebration of a new level, played on the upgrade animation's event.
    eng::GameObject& levelUp = UiBuilder::Rect(building, "LevelUp");
    auto& levelUpHandler = levelUp.AddComponent<ParticleHandler>();
    levelUpHandler.destroyOnStop = false;
    MotionLibrary::AddEffect(levelUp, "BuildingLevelUp");
    AnimatorParticlePlayer::Data levelUpEffect;
    levelUpEffect.root = &building;
    levelUpEffect.key = LevelUpEvent;
    levelUpEffect.particle = &levelUpHandler;
    building.AddComponent<AnimatorParticlePlayer>().data.push_back(std::move(levelUpEffect));
    auto& view = building.AddComponent<LocationBuilderView>();
    view.visibilityHandlers = {&visibility};
    view.upgradeHandlers = {&upgrade};
    view.readyForUpgradeHandlers = {&ready};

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
        // The colonist works on the ground in front of its workplace's picture.
        eng::GameObject& station =
            ground.Point(site, "Workstation " + workplaces[i], footing.Front(Share(i, workplaces.size())));
        manufacture.workstationTransform = &station.transform();
        AddScheduleHandler(workplace, place.work);
        if (!place.waypoints.empty()) {
            auto& waypoints = station.AddComponent<WaypointsContainer>();
            for (size_t w = 0; w < place.waypoints.size(); ++w)
                waypoints._transforms.push_back(
                    &ground.Point(station, "Waypoint " + std::to_string(w), place.waypoints[w]).transform());
        }
    }
    if (!buildings) return;
    if (const auto* hostel = buildings->HostelConfigs().Find(place.key))
        BuildBeds(ground, site, footing, hostel->beds);
    if (const auto* kitchen = buildings->KitchenConfigs().Find(place.key))
        BuildKitchen(ground, site, place, kitchen->SitPlaces());
}

} // namespace

eng::GameObject& LocationBuildings::Build(eng::Scene& scene, const LocationPictureLayout* layout,
                                          const BuildingsConfig* buildings) {
    eng::GameObject& canvas = UiBuilder::CanvasRoot(scene, "LocationBuildings", SortingOrder);
    if (!layout) return canvas;
    const Ground ground{&scene.CreateRoot(GroundRootName), layout->world};
    for (const LocationPicturePlace& place : layout->buildings)
        BuildBuilding(canvas, ground, place, buildings);
    return canvas;
}

} // namespace game
