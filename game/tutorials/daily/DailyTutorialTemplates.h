#pragma once
// The view layouts and handler templates of the daily task tutorials, registered at the start of
// the game under their template keys.
namespace eng::assets {
class AssetDatabase;
}

namespace game::DailyTutorialTemplates {

void Register(const eng::assets::AssetDatabase& assets);

} // namespace game::DailyTutorialTemplates
