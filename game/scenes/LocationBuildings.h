#pragma once
// The location's buildings in its scene: one object per building of the layout, where the layout
// places it, identified by the building's key and carrying the building's handlers (tap, level,
// power, furnace controls) and its view (shown while the building is built: its picture, title and
// level), with one workplace object per manufacture of the building (the furnace's with its fire).
//
// The places come from the location's picture layout (content/<location>/LocationPicture.json,
// its "buildings"), which draws a plot where a building is not built yet.
//
// Under the root "LocationGround" each building has its site on the walkable ground (the
// building's handlers root): the workstations in front of its footprint (with the schedule
// handler of the layout's "work" and an outpost's "waypoints"), a hostel's beds (identified by
// bed key; stepped onto in front, slept in inside the footprint), and a kitchen's waiting line
// ("queue"), food stand ("stand") and seats ("seats", identified by the kitchen's seat keys).
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/LocationPicture.h"

namespace eng {
class GameObject;
class Scene;
} // namespace eng

namespace game {

class BuildingCameraFraming;
struct BuildingsConfig;

struct LocationBuildings {
    static constexpr int SortingOrder = 1; // over the ground, under every interface of the location
    static constexpr const char* GroundRootName = "LocationGround";

    // The canvas of the buildings, with one building object per place; nothing but the canvas
    // without places. A building just built or raised asks the framing (if any) to bring it into view.
    static eng::GameObject& Build(eng::Scene& scene, const LocationPictureLayout* layout,
                                  const BuildingsConfig* buildings, BuildingCameraFraming* framing = nullptr);
};

} // namespace game
