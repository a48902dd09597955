#include "game/scenes/LocationBuildings.h"

#include <algorithm>
#include <set>

#include "engine/render/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/colonists/states/ScheduleHandlers.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/assets/MotionLibrary.h"
#include "game/foundation/contracts/BuildingsConfig.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/gui/particles/BaseParticleHandler.h"
#include "game/gui/particles/ParticleHandlers.h"
#include "game/location/buildings/AnimatorParticlePlayer.h"
#include "game/location/buildings/BuildingLevelHandler.h"
#include "game/location/buildings/BuildingLevelLabel.h"
#include "game/location/buildings/BuildingOpenHandlers.h"
#include "game/location/buildings/FurnaceHandlers.h"
#include "game/location/buildings/GetEatPositionHandler.h"
#include "game/location/buildings/LocationBuilderView.h"
#include "game/location/buildings/LocationBuildingHandler.h"
#include "game/location/buildings/LocationBuildingPowerHandler.h"
#include "game/location/buildings/LocationManufactureHandler.h"
#include "game/location/buildings/LocationThingHandler.h"
#include "game/location/buildings/MaterialSetters.h"
#include "game/location/buildings/ProceduralAnimatorTransformMover.h"
#include "game/location/buildings/UpgradeHandlers.h"
#include "game/location/buildings/VisibilityHandlers.h"
#include "game/location/camera/BuildingCameraFraming.h"
#include "game/location/camera/BuildingContextDirectionHandler.h"
#include "game/location/places/LocationPlaces.h"
#include "game/scenes/GlowingPictures.h"
#include "game/scenes/UiBuilder.h"
#include "game/ui/indicators/building/AllowToBuyBuildingsHandle.h"
#include "game/ui/indicators/building/BuildBuildingPopupOpenHandler.h"
#include "game/ui/indicators/building/OpenAfterHouseLevel.h"

namespace game {
namespace {

const eng::Color TitleColour{0.13f, 0.2f, 0.3f, 1};
const eng::Color RoofColour{0.8f, 0.9f, 1, 0.45f};
constexpr int TitleSize = 30;
constexpr int LevelSize = 26;
// What the building's animator holds: its construction site ("hidden") and built ("shown") states
// under the bool "built", the level-up ("upgrade" trigger and state, whose event plays the
// "level_up" effect), the ready-for-upgrade bool and the trigger a new level's picture starts.
constexpr const char* HiddenState = "hidden";
constexpr const char* ShownState = "shown";
constexpr const char* BuiltBool = "built";
// The picture of a furnace whose fire is out: its own sprite's name with this ending.
constexpr const char* UnlitSuffix = "-unlit";
constexpr const char* UpgradeTrigger = "upgrade";
constexpr const char* AppearTrigger = "appear";
// The upgrade animation's event that plays the level-up effect.
constexpr const char* LevelUpEffect = "level_up";
constexpr const char* LevelPictureAddress = "location/level-picture/";
constexpr const char* WorkplaceSprite = "location/colonist";
constexpr const char* BedSprite = "location/bed";
constexpr const char* ThingSprite = "location/thing";
constexpr const char* SeatSprite = "location/seat";
constexpr const char* ReadySprite = "location/ready-for-upgrade";
constexpr const char* ForSaleSprite = "location/for-sale";
constexpr float MarkerSize = 0.16f; // of the building's size
constexpr const char* LevelUpGlow = "Glow";
const eng::Color FrostedTint{0.82f, 0.9f, 1, 1};
const eng::Color LitTint{1, 0.95f, 0.8f, 1};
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

// Shows its mark while the animator says the building can be upgraded, until the building's clips
// draw the mark themselves.
class ReadyForUpgradeMark final : public eng::Component {
public:
    eng::ObjectRef<eng::Animator> animator;
    eng::ObjectRef<eng::GameObject> mark;

protected:
    void Update() override {
        if (!animator || !mark) return;
        const bool ready = animator->GetBool(BuildingReadyForUpgradeHandler::DefaultTrigger);
        if (mark->ActiveSelf() != ready) mark->SetActive(ready);
    }
};

// The picture of one level of a building: a template by sprite, filling the building's place.
std::string LevelPicture(const std::string& sprite) {
    std::string address = LevelPictureAddress + sprite;
    if (!eng::TemplateRegistry::Has(address))
        eng::TemplateRegistry::Register(address, [sprite](eng::GameObject& root) {
            auto& rect = root.AddComponent<eng::RectTransform>();
            rect.SetAnchorMin({0, 0});
            rect.SetAnchorMax({1, 1});
            rect.SetSizeDelta({0, 0});
            eng::Image& image = UiBuilder::AddImage(root, eng::Color::White(), sprite);
            image.SetRaycastTarget(false);
            // The picture's tint by the state its clips set: as drawn, frosted, lit.
            auto& tint = root.AddComponent<MaterialColorInstallHandler>();
            tint.meshRenderer = &image;
            tint.colors = {{0, eng::Color::White()}, {1, FrostedTint}, {2, LitTint}};
        });
    return address;
}

// The highest level of a building's configuration (0 without one).
int MaxLevelOf(const BuildingsConfig* buildings, const std::string& key) {
    if (!buildings) return 0;
    const ILevelBuildingConfig* config = nullptr;
    if (const auto* c = buildings->ManufactureConfigs().Find(key)) config = c;
    if (const auto* c = buildings->FurnaceConfigs().Find(key)) config = c;
    if (const auto* c = buildings->HostelConfigs().Find(key)) config = c;
    int minLevel = 0;
    int maxLevel = 0;
    if (config) config->GetLevel(minLevel, maxLevel);
    return maxLevel;
}

// One picture per level up to the building's highest: the layout's by level, the last one on.
BuildingUpgradeConfig LevelPictures(const LocationPicturePlace& place, int maxLevel) {
    const std::vector<std::string> sprites = place.levels.empty() ? std::vector{place.sprite} : place.levels;
    BuildingUpgradeConfig config;
    const size_t count = std::max(sprites.size(), static_cast<size_t>(std::max(maxLevel, 0)) + 1);
    for (size_t level = 0; level < count; ++level)
        config.Upgrades.push_back(
            {TemplateReference(LevelPicture(sprites[std::min(level, sprites.size() - 1)])), AppearTrigger});
    return config;
}

// A small mark of a bed, thing or seat in a row over the building's picture, shown by the
// visibility handler on the element's own object.
void AddMarker(eng::GameObject& element, eng::GameObject& built, const std::string& sprite, size_t index,
               size_t count, float row) {
    const float x = static_cast<float>(index + 1) / static_cast<float>(count + 1);
    const float half = MarkerSize / 2;
    eng::GameObject& marker =
        UiBuilder::Rect(built, "Marker " + element.Name(), {x - half, row}, {x + half, row + MarkerSize});
    UiBuilder::AddImage(marker, eng::Color::White(), sprite).SetRaycastTarget(false);
    marker.SetActive(false);
    element.AddComponent<SimpleGameObjectVisibilityHandler>().reference = &marker;
}

// The things of a building (not its seats, which the kitchen places): identified ground objects
// whose views show their marks.
void BuildThings(eng::GameObject& site, const eng::Vector3& centre, eng::GameObject& built,
                 const std::vector<std::string>& things) {
    for (size_t i = 0; i < things.size(); ++i) {
        eng::GameObject& thing = eng::GameObject::Create("Thing " + things[i], &site);
        thing.transform().SetPosition(centre);
        Identify(thing, things[i]);
        AddMarker(thing, built, ThingSprite, i, things.size(), 1.0f + MarkerSize);
        auto& handler = thing.AddComponent<LocationThingHandler>();
        handler.visibilityHandler = thing.GetComponent<SimpleGameObjectVisibilityHandler>();
    }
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
                           GameObjectIdentifier& buildingKey, eng::GameObject& picture,
                           const std::string& lit) {
    eng::GameObject& fire = eng::GameObject::Create("Fire", &place);
    auto& view = fire.AddComponent<LocationFurnaceViewHandler>();
    // The glow of the fire, as the mode sets it: the fireplace's pictures shine by it, and the
    // hearth's picture of its level burns only while it is lit.
    auto& glow = fire.AddComponent<eng::SpriteRenderer>();
    auto glowMaterial = std::make_shared<eng::Material>("FireGlow");
    glowMaterial->SetGlowProperty(LocationFurnaceViewHandler::FireProperty);
    glow.SetSharedMaterial(std::move(glowMaterial));
    view.lightMaterial = &glow;
    building.AddComponent<GlowingPictures>().source = &glow;
    view.pictureRoot = &picture;
    for (const auto& [mode, factor] :
         {std::pair{FurnaceMode::Mode1, 0.5f}, std::pair{FurnaceMode::Mode2, 1.0f}}) {
        eng::GameObject& effect =
            eng::GameObject::Create(mode == FurnaceMode::Mode1 ? "Mode1" : "Mode2", &fire);
        view.elements.push_back({mode, &effect.AddComponent<BaseParticleHandler>(), factor, lit});
        MotionLibrary::AddEffect(effect, mode == FurnaceMode::Mode1 ? "FurnaceFlame" : "FurnaceBlaze");
    }
    view.elements.push_back({FurnaceMode::None, nullptr, 0.0f, lit + UnlitSuffix});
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
void BuildBeds(const Ground& ground, eng::GameObject& site, eng::GameObject& built, const Footing& footing,
               const std::vector<std::string>& beds) {
    for (size_t i = 0; i < beds.size(); ++i) {
        eng::GameObject& bed = ground.Point(site, "Bed " + beds[i], footing.Inside(Share(i, beds.size())));
        Identify(bed, beds[i]);
        AddMarker(bed, built, BedSprite, i, beds.size(), 1.0f);
        auto& handler = bed.AddComponent<LocationBedHandler>();
        handler.viewHandler = bed.GetComponent<SimpleGameObjectVisibilityHandler>();
        handler.standTransform =
            &ground.Point(bed, "Stand", footing.Front(Share(i, beds.size()))).transform();
        handler.sleepTransform =
            &ground.Point(bed, "Sleep", footing.Inside(Share(i, beds.size()))).transform();
    }
}

// A kitchen's waiting line, the place where food is taken, and its seats (by the kitchen's seat
// keys, in order).
void BuildKitchen(const Ground& ground, eng::GameObject& site, eng::GameObject& built,
                  const LocationPicturePlace& place, const std::vector<std::string>& seats) {
    auto& queue = site.AddComponent<LocationQueueProvider>();
    for (size_t i = 0; i < place.queue.size(); ++i)
        queue.places.push_back(&ground.Point(site, "Queue " + std::to_string(i), place.queue[i])
                                    .AddComponent<QueuePositionHandler>());
    site.AddComponent<GetEatPositionHandler>().target = &ground.Point(site, "Food stand", place.stand);
    // The table the seats stand around.
    site.AddComponent<LocationTableHandler>();
    for (size_t i = 0; i < seats.size() && i < place.seats.size(); ++i) {
        eng::GameObject& seat = ground.Point(site, "Seat " + seats[i], place.seats[i]);
        Identify(seat, seats[i]);
        seat.AddComponent<TableSitHandler>();
        AddMarker(seat, built, SeatSprite, i, std::min(seats.size(), place.seats.size()), 1.0f);
        seat.AddComponent<LocationThingHandler>().visibilityHandler =
            seat.GetComponent<SimpleGameObjectVisibilityHandler>();
    }
}

void BuildBuilding(eng::GameObject& canvas, const Ground& ground, const LocationPicturePlace& place,
                   const BuildingsConfig* buildings, BuildingCameraFraming* framing) {
    // Anchored at the place's point of the game screen, so the settlement follows the screen's shape.
    const eng::Vector2 at{place.x / static_cast<float>(eng::Screen::DefaultWidth),
                          place.y / static_cast<float>(eng::Screen::DefaultHeight)};
    eng::GameObject& building = UiBuilder::Rect(canvas, "Building " + place.title, at, at);
    building.GetComponent<eng::RectTransform>()->SetSizeDelta({place.size, place.size});
    InstanceKeyProvider& key = Identify(building, place.key);
    auto& animator = building.AddComponent<eng::Animator>();
    animator.SetController(MotionLibrary::Controller("Building"));

    // What shows while the building is built: the part a tap hits, the picture of its level (made by
    // the level's handler), title and level.
    eng::GameObject& built = UiBuilder::Rect(building, "Built");
    UiBuilder::AddImage(built, eng::Color{1, 1, 1, 0});
    eng::GameObject& picture = UiBuilder::Rect(built, "Picture");
    picture.AddComponent<VisualHandler>();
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
    // Snow on the roof, seen only from afar: the building's own picture frosted over, never a
    // blank plate; the fireplace burns in the open.
    if (!furnace) {
        eng::GameObject& roof = UiBuilder::Rect(built, "Roof");
        eng::Image& roofImage = UiBuilder::AddImage(roof, RoofColour, place.sprite);
        roofImage.SetRaycastTarget(false);
        UiBuilder::ShownFromAfar(roof, roofImage);
    }
    built.SetActive(false);
    // What a tap hits while the building is not built: its place, which opens the build popup and
    // goes away once the building stands.
    eng::GameObject& placeObject = UiBuilder::Rect(building, "Place");
    UiBuilder::AddImage(placeObject, eng::Color{1, 1, 1, 0});
    placeObject.AddComponent<BuildBuildingPopupOpenHandler>().buildID = place.key;
    // A building may be bought once its price is in the buffers, and where the layout says so only
    // once another building has its level; its place then shows it is for sale.
    if (place.openAfter.building.empty()) {
        building.AddComponent<AlwaysAllowToBuyBuildingHandler>().buildingId = place.key;
    } else {
        eng::GameObject& forSale = UiBuilder::Rect(placeObject, "For sale", {0.62f, 0.62f}, {0.92f, 0.92f});
        UiBuilder::AddImage(forSale, eng::Color::White(), ForSaleSprite).SetRaycastTarget(false);
        forSale.SetActive(false);
        auto& rule = building.AddComponent<OpenAfterHouseLevel>();
        rule.buildingId = place.key;
        rule.previousBuildingKey = place.openAfter.building;
        rule.neededLevel = place.openAfter.level;
        rule.disableRoot = &forSale;
    }

    auto& handler = building.AddComponent<LocationBuildingHandler>();
    handler.guidProvider = &key;
    // The building's places on the ground, found through its handler.
    const Footing footing = ground.FootingOf(place);
    eng::GameObject& siteRoot = ground.Point(*ground.root, "Site " + place.title, footing.centre);
    handler.handlersRoot = &siteRoot;
    building.AddComponent<LocationBuildingOpenHandler>();
    // The building camera looks at the building straight on, as the settlement is drawn.
    building.AddComponent<BuildingContextDirectionHandler>();
    auto& level = building.AddComponent<BuildingLevelHandler>();
    building.AddComponent<LocationBuildingPowerHandler>();
    auto& label = levelObject.AddComponent<BuildingLevelLabel>();
    label.levelHandler = &level;
    label.label = &levelText;

    // Built or a construction site: the built part shown or hidden, and the animator's states.
    auto& visibility = building.AddComponent<SimpleGameObjectVisibilityHandler>();
    visibility.reference = &built;
    auto& site = building.AddComponent<BuilderVisibilityHandler>();
    site.animator = &animator;
    site.showedState = ShownState;
    site.hidedState = HiddenState;
    site.triggerShow = BuiltBool;
    // A level-up: the picture of the new level, and the level-up played with its effect.
    auto& model = building.AddComponent<BuildingUpgradeWithModelHandler>();
    model.upgradeConfig = LevelPictures(place, MaxLevelOf(buildings, place.key));
    model.root = &picture;
    model.animator = &animator;
    auto& upgrade = building.AddComponent<BuildingUpgradeHandler>();
    upgrade.animator = &animator;
    upgrade.upgradeTrigger = UpgradeTrigger;
    eng::GameObject& effect = UiBuilder::Rect(built, "Level up");
    MotionLibrary::AddEffect(effect, "BuildingLevelUp");
    // How bright the effect burns, as its clip writes it.
    auto& glow = effect.AddComponent<MaterialFloatHandler>();
    glow.meshRenderer = effect.GetComponent<eng::ParticleSystemRenderer>();
    glow.propertyName = LevelUpGlow;
    glow.value = 1;
    // The effect rises from the building's foot over its roof as its clip moves the factor.
    auto& rise = effect.AddComponent<ProceduralAnimatorTransformMover>();
    rise.from = &UiBuilder::Rect(built, "Effect from", {0.5f, 0}, {0.5f, 0}).transform();
    rise.to = &UiBuilder::Rect(built, "Effect to", {0.5f, 1.2f}, {0.5f, 1.2f}).transform();
    rise.xCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    rise.yCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    auto& particles = building.AddComponent<AnimatorParticlePlayer>();
    AnimatorParticlePlayer::Data levelUp;
    levelUp.root = &effect;
    levelUp.key = LevelUpEffect;
    auto& levelUpParticles = effect.AddComponent<ParticleHandler>();
    levelUpParticles.destroyOnStop = false;
    levelUp.particle = &levelUpParticles;
    particles.data.push_back(std::move(levelUp));
    // Ready for an upgrade: the animator's bool, and the mark over the building.
    auto& ready = building.AddComponent<BuildingReadyForUpgradeHandler>();
    ready.animator = &animator;
    eng::GameObject& readyMark = UiBuilder::Rect(built, "Ready for upgrade", {0.7f, 0.7f}, {0.98f, 0.98f});
    UiBuilder::AddImage(readyMark, eng::Color::White(), ReadySprite).SetRaycastTarget(false);
    readyMark.SetActive(false);
    auto& mark = building.AddComponent<ReadyForUpgradeMark>();
    mark.animator = &animator;
    mark.mark = &readyMark;
    auto& frame = building.AddComponent<FrameOnUpgradeHandler>();
    frame.framing = framing;
    auto& view = building.AddComponent<LocationBuilderView>();
    view.visibilityHandlers = {&visibility, &site};
    view.upgradeHandlers = {&model, &upgrade, &frame};
    view.readyForUpgradeHandlers = {&ready};

    for (size_t i = 0; i < workplaces.size(); ++i) {
        eng::GameObject* worker = nullptr;
        eng::GameObject& workplace = BuildWorkplace(built, workplaces[i], static_cast<int>(i),
                                                    static_cast<int>(workplaces.size()), worker);
        if (furnace) {
            BuildFurnaceWorkplace(workplace, *worker, building, key, picture, place.sprite);
            continue;
        }
        auto& manufacture = workplace.AddComponent<LocationManufactureHandler>();
        manufacture.guidProvider = workplace.GetComponent<GameObjectIdentifier>();
        manufacture.viewRoot = worker;
        manufacture.indicatorRoot = &workplace.transform();
        // The colonist works on the ground in front of its workplace's picture.
        eng::GameObject& station = ground.Point(siteRoot, "Workstation " + workplaces[i],
                                                footing.Front(Share(i, workplaces.size())));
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
    if (const auto* hostel = buildings->HostelConfigs().Find(place.key)) {
        BuildBeds(ground, siteRoot, built, footing, hostel->beds);
        BuildThings(siteRoot, footing.centre, built, hostel->things);
    }
    if (const auto* manufacture = buildings->ManufactureConfigs().Find(place.key))
        BuildThings(siteRoot, footing.centre, built, manufacture->things);
    if (const auto* kitchen = buildings->KitchenConfigs().Find(place.key))
        BuildKitchen(ground, siteRoot, built, place, kitchen->SitPlaces());
}

} // namespace

eng::GameObject& LocationBuildings::Build(eng::Scene& scene, const LocationPictureLayout* layout,
                                          const BuildingsConfig* buildings, BuildingCameraFraming* framing) {
    eng::GameObject& canvas = UiBuilder::CanvasRoot(scene, "LocationBuildings", SortingOrder);
    if (!layout) return canvas;
    const Ground ground{&scene.CreateRoot(GroundRootName), layout->world};
    for (const LocationPicturePlace& place : layout->buildings)
        BuildBuilding(canvas, ground, place, buildings, framing);
    return canvas;
}

} // namespace game
