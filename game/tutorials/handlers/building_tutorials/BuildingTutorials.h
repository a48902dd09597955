#pragma once
// The build and upgrade tutorials of the first location's buildings: their handler templates and
// their views' layouts, registered once at the start of the game.
namespace eng::assets {
class AssetDatabase;
}

namespace game::BuildingTutorials {
void Register(const eng::assets::AssetDatabase& assets);
} // namespace game::BuildingTutorials
