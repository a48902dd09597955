#pragma once
// A stand-in picture of the location: the ground, the scenery, a plot with its title where each
// building not built yet will stand (the built ones are drawn by their own views, LocationBuildings,
// at the same places), and the colonists and the bear once the location has them. It only reads
// the location's entities (a building's Visible flag).
//
// The layout is designer data, content/<location>/LocationPicture.json; points are the game
// screen's (1080 x 1920, origin bottom-left):
//
//   { "$asset": "LocationPictureLayout", "ground": "location/ground", "plot": "location/plot",
//     "buildings": [{"key": "...-[saws]", "sprite": "location/buildings/sawmill", "title": "Sawmill",
//                    "x": 250, "y": 700, "size": 240,
//                    "levels": ["location/buildings/sawmill-0", "location/buildings/sawmill-1"],
//                    "openAfter": {"building": "...-[shelter-1]", "level": 1}}],
//     "scenery": [{"sprite": "location/tree", "x": 90, "y": 1500, "size": 120}],
//     "colonists": {"sprite": "location/colonist", "x": 540, "y": 840, "size": 70},
//     "bear": {"sprite": "location/bear", "x": 900, "y": 330, "size": 130},
//     "world": {"minX": -22.5, "minZ": -45, "maxX": 22.5, "maxZ": 35} }
//
// The bear's picture takes the player's taps on the bear.
//
// "world" is the part of the ground plane (x, z) the screen shows: a colonist or the bear with a
// position is drawn where that position falls, moving as it walks; without one (or without
// "world") colonists stand in a row from the colonists' place, and the bear at its place.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Math.h"
#include "engine/di/Deps.h"
#include "engine/json/Codec.h"
#include "engine/json/MathCodecs.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace eng

namespace game {

class BuildingContext;
class BuildingEntity;
class IEcsContext;
class IInteractWithBearService;
class BearBehaviour;
class RoofVisibleController;

// A place that may be bought only once another building has reached a level.
struct LocationPictureOpenAfter {
    std::string building; // the other building's key; empty: the place may always be bought
    int level = 0;
};

struct LocationPicturePlace {
    std::string key; // buildings: the building key
    std::string sprite;
    std::string title; // buildings: the name shown under the picture
    float x = 0;
    float y = 0;
    float size = 100;
    // Buildings with workplaces: the work done there ("kitchen", "sawmill", "outpost"; empty for
    // none), and for an outpost the ground points its workers walk between.
    std::string work;
    std::vector<eng::Vector3> waypoints;
    // A kitchen: where its waiting line stands (head first), where the food is taken and its seats,
    // on the ground.
    std::vector<eng::Vector3> queue;
    eng::Vector3 stand;
    std::vector<eng::Vector3> seats;
    // Buildings: the picture of each level, from level 0 (a level past the list keeps the last one;
    // none: "sprite" at every level), and the building whose level opens the place.
    std::vector<std::string> levels;
    LocationPictureOpenAfter openAfter;
};

// The ground-plane rectangle (x, z) that the whole game screen shows.
struct LocationPictureWorld {
    float minX = 0;
    float minZ = 0;
    float maxX = 0;
    float maxZ = 0;

    [[nodiscard]] bool IsSet() const { return maxX > minX && maxZ > minZ; }
    // The screen point (0..1 of the game screen) of a ground position.
    [[nodiscard]] eng::Vector2 ScreenPoint(eng::Vector3 position) const {
        return {(position.x - minX) / (maxX - minX), (position.z - minZ) / (maxZ - minZ)};
    }
    // The ground position (height 0) under a screen point (0..1 of the game screen).
    [[nodiscard]] eng::Vector3 GroundPoint(eng::Vector2 screen) const {
        return {minX + screen.x * (maxX - minX), 0, minZ + screen.y * (maxZ - minZ)};
    }
    // Ground units per point of the game screen, across.
    [[nodiscard]] float UnitsPerPoint(float screenWidth) const { return (maxX - minX) / screenWidth; }
};

struct LocationPictureLayout {
    std::string ground;
    std::string plot;
    std::vector<LocationPicturePlace> buildings;
    std::vector<LocationPicturePlace> scenery;
    LocationPicturePlace colonists; // the first colonist's place; the others stand in a row beside it
    LocationPicturePlace bear;
    LocationPictureWorld world;
};

class LocationPicture final : public eng::Component {
public:
    static constexpr int SortingOrder = 0; // under every interface of the location
    static constexpr int MaxColonistsShown = 8;

    using InjectMethod = eng::di::Deps<IEcsContext, IInteractWithBearService>;
    void Construct(std::shared_ptr<IEcsContext> ecs,
                   std::shared_ptr<IInteractWithBearService> bearService = nullptr);

    // Set by the scene builder before the object wakes; null draws the ground colour only.
    std::shared_ptr<const LocationPictureLayout> layout;
    // The location's roofs, which the plots' titles join: they show only from afar.
    eng::ObjectRef<RoofVisibleController> roofs;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct BuildingView {
        const LocationPicturePlace* place;
        eng::GameObject* plot;
        // The building's entity as last found, checked before it is used again.
        const BuildingEntity* building = nullptr;
    };

    struct WalkerView {
        eng::GameObject* object;
        eng::RectTransform* rect;
        eng::Vector2 rest; // where it stands without a position
    };

    eng::GameObject& Place(const LocationPicturePlace& place, const std::string& name);
    void ShowBuilding(BuildingView& view, bool built);
    [[nodiscard]] const BuildingEntity* Building(BuildingView& view, const BuildingContext& buildings) const;
    // Shown or hidden, and where the walker's position (if any) falls on the screen.
    void ShowWalker(WalkerView& view, bool shown, const eng::Vector3* position) const;

    std::shared_ptr<IEcsContext> _ecs;
    std::shared_ptr<IInteractWithBearService> _bearService;
    BearBehaviour* _bearTap = nullptr;
    std::vector<BuildingView> _buildings;
    std::vector<WalkerView> _colonists;
    WalkerView _bear{nullptr, nullptr, {}};
};

} // namespace game

template <> struct eng::json::Codec<game::LocationPictureOpenAfter> {
    static constexpr auto Fields =
        std::make_tuple(Field("building", &game::LocationPictureOpenAfter::building),
                        Field("level", &game::LocationPictureOpenAfter::level));
};
template <> struct eng::json::Codec<game::LocationPicturePlace> {
    static constexpr auto Fields = std::make_tuple(
        Field("key", &game::LocationPicturePlace::key), Field("sprite", &game::LocationPicturePlace::sprite),
        Field("title", &game::LocationPicturePlace::title), Field("x", &game::LocationPicturePlace::x),
        Field("y", &game::LocationPicturePlace::y), Field("size", &game::LocationPicturePlace::size),
        Field("work", &game::LocationPicturePlace::work),
        Field("waypoints", &game::LocationPicturePlace::waypoints),
        Field("queue", &game::LocationPicturePlace::queue),
        Field("stand", &game::LocationPicturePlace::stand),
        Field("seats", &game::LocationPicturePlace::seats),
        Field("levels", &game::LocationPicturePlace::levels),
        Field("openAfter", &game::LocationPicturePlace::openAfter));
};
template <> struct eng::json::Codec<game::LocationPictureWorld> {
    static constexpr auto Fields = std::make_tuple(
        Field("minX", &game::LocationPictureWorld::minX), Field("minZ", &game::LocationPictureWorld::minZ),
        Field("maxX", &game::LocationPictureWorld::maxX), Field("maxZ", &game::LocationPictureWorld::maxZ));
};
template <> struct eng::json::Codec<game::LocationPictureLayout> {
    static constexpr auto Fields =
        std::make_tuple(Field("ground", &game::LocationPictureLayout::ground),
                        Field("plot", &game::LocationPictureLayout::plot),
                        Field("buildings", &game::LocationPictureLayout::buildings),
                        Field("scenery", &game::LocationPictureLayout::scenery),
                        Field("colonists", &game::LocationPictureLayout::colonists),
                        Field("bear", &game::LocationPictureLayout::bear),
                        Field("world", &game::LocationPictureLayout::world));
};
