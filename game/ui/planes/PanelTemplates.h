#pragma once
// The templates of the building panels: their layouts (content/ui/planes/*.json) with the panels'
// behaviour.
//
//   MergeTablePanel  the board image that shows and plays the open board, the generate button
//                    with its countdown, "Info" and "Remove" for the selected element
//   FurnacePanel     the burn mode buttons and the furnace's rates
//
// Both carry the close button, the building's title, level, upgrade button and power bars, and
// the carousel arrows.
namespace eng::assets {
class AssetDatabase;
}

namespace game {

namespace MergeTablePanelTemplate {
inline constexpr const char* Address = "ui/planes/MergeTablePanel";
// The keys under which the open panel's parts are registered (GameObjectIdentifier::Get).
inline constexpr const char* BoardImageKey = "board-raw-image";
inline constexpr const char* ShelterBoardImageKey = "board-hostel-raw-image";
inline constexpr const char* SawmillGeneratorKey = "sawmill-generator";
inline constexpr const char* ShelterGeneratorKey = "hostel-generator";
// The parent of the order cards; its first child is the first card.
inline constexpr const char* OrdersContainerKey = "orders-container";
} // namespace MergeTablePanelTemplate

namespace FurnacePanelTemplate {
inline constexpr const char* Address = "ui/planes/FurnacePanel";
}

namespace PanelTemplates {
void Register(const eng::assets::AssetDatabase& assets);
}

} // namespace game
