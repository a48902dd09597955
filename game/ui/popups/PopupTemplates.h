#pragma once
// The templates of the game's popups: each layout under content/ui/popups/ with its controller,
// registered by address (the addresses content/gui/PopupsPool.json names), and the icon templates
// the popups load: the reward icons of the reward icons provider in their three sizes and the
// building pictures of a location's interface configuration. An icon template is an image of the
// sprite named like its address, filling its parent; a huge reward icon also writes the reward's
// count below it.
namespace eng::assets {
class AssetDatabase;
}

namespace game {

class RewardIconsProvider;
struct LocationUiConfig;

namespace PopupTemplates {

inline constexpr const char* RewardFly = "ui/popups/RewardFlyPopup";
inline constexpr const char* FlyRewardElement = "ui/popups/FlyRewardElement";
inline constexpr const char* NewStarNotifier = "ui/popups/NewStarNotifierPopup";
inline constexpr const char* BuildPopup = "ui/popups/BuildPopup";
inline constexpr const char* OfflineRewardPopup = "ui/popups/OfflineRewardPopup";
inline constexpr const char* ExpeditionPopup = "ui/popups/ExpeditionPopup";
inline constexpr const char* ResetGeneratorPopup = "ui/popups/ResetGeneratorPopup";
inline constexpr const char* NoEnergyPopup = "ui/popups/NoEnergyPopup";
inline constexpr const char* UpgradePopup = "ui/popups/UpgradePopup";
inline constexpr const char* DeltaColonistsRow = "ui/popups/rows/DeltaColonists";
inline constexpr const char* DeltaWorkPlacesRow = "ui/popups/rows/DeltaWorkPlaces";
inline constexpr const char* DeltaThingsRow = "ui/popups/rows/DeltaThings";
inline constexpr const char* ManufactureBuildStateRow = "ui/popups/rows/ManufactureBuildState";
inline constexpr const char* ManufactureUpgradeStateRow = "ui/popups/rows/ManufactureUpgradeState";
inline constexpr const char* TemperatureUpgradeStateRow = "ui/popups/rows/TemperatureUpgradeState";
// Body heights of the building popups with and without their price row.
inline constexpr float HasPriceHeight = 1100;
inline constexpr float NoPriceHeight = 1000;
// The count under a huge reward icon.
inline constexpr const char* HugeIconFormat = "+{0:#1}";

void Register(const eng::assets::AssetDatabase& assets);
void RegisterIcons(const RewardIconsProvider& icons);
void RegisterBuildingIcons(const LocationUiConfig& config);

} // namespace PopupTemplates

} // namespace game
