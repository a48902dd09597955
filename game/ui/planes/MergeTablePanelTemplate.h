#pragma once
// The merge table panel's template: its layout (content/ui/planes/MergeTablePanel.json) with the
// panel's behaviour: the board image that shows and plays the open board, the generate button
// with its countdown, the close button, the building's title, level, upgrade button and power
// bars, the carousel arrows and the selected element's buttons.
namespace eng::assets {
class AssetDatabase;
}

namespace game::MergeTablePanelTemplate {

inline constexpr const char* Address = "ui/planes/MergeTablePanel";

void Register(const eng::assets::AssetDatabase& assets);

} // namespace game::MergeTablePanelTemplate
