#pragma once
// The world indicators of the location scene: one canvas per kind of mark, over the settlement and
// under the HUD, each with its controller and the zoom range in which it shows.
namespace eng {
class Scene;
}

namespace game::LocationIndicators {

inline constexpr int SortingOrder = 10;
// The marks over the buildings show on the world view, not while a building is framed.
inline constexpr float BuildingMarksMinSize = 600;
inline constexpr float BuildingMarksMaxSize = 5000;

void Build(eng::Scene& scene);

} // namespace game::LocationIndicators
