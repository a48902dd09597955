#pragma once
// The templates of the utility popups (element information, day schedule, settings) with the
// pieces they instantiate: each layout under content/ui/popups/ with its controller, registered by
// the address content/gui/PopupsPool.json names.
namespace eng::assets {
class AssetDatabase;
}

namespace game::UtilityPopupTemplates {

inline constexpr const char* ElementInfoPopup = "ui/popups/ElementInfoPopup";
inline constexpr const char* ClosedElement = "ui/popups/ClosedElement";
inline constexpr const char* BuildingInfoElement = "ui/popups/rows/BuildingInfoElement";
inline constexpr const char* SchedulerPopup = "ui/popups/SchedulerPopup";
inline constexpr const char* SchedulerWedgeFront = "ui/popups/SchedulerWedgeFront";
inline constexpr const char* SchedulerWedgeBack = "ui/popups/SchedulerWedgeBack";
inline constexpr const char* SettingsPopup = "ui/popups/SettingsPopup";

void Register(const eng::assets::AssetDatabase& assets);

} // namespace game::UtilityPopupTemplates
