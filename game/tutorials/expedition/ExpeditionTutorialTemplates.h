#pragma once
// The view layout and handler template of the expedition tutorial, registered at the start of the
// game under its template key.
namespace eng::assets {
class AssetDatabase;
}

namespace game::ExpeditionTutorialTemplates {

void Register(const eng::assets::AssetDatabase& assets);

} // namespace game::ExpeditionTutorialTemplates
