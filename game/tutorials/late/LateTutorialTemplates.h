#pragma once
// The view layouts and handler templates of the late tutorials, registered at the start of the
// game under their template keys.
namespace eng::assets {
class AssetDatabase;
}

namespace game::LateTutorialTemplates {

void Register(const eng::assets::AssetDatabase& assets);

} // namespace game::LateTutorialTemplates
