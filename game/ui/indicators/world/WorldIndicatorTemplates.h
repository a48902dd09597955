#pragma once
// The templates of the world indicators' marks: each layout under content/ui/indicators/ with its
// view component, registered by address.
namespace eng::assets {
class AssetDatabase;
}

namespace game::WorldIndicatorTemplates {

inline constexpr const char* BuildingLevel = "ui/indicators/BuildingLevelIndicator";
inline constexpr const char* Order = "ui/indicators/OrderIndicator";
inline constexpr const char* OrderElement = "ui/indicators/OrderElementIndicator";
inline constexpr const char* ColonistStatus = "ui/indicators/ColonistStatusIndicator";
inline constexpr const char* ManufactureProgress = "ui/indicators/ManufactureProgressIndicator";
inline constexpr const char* ManufactureResult = "ui/indicators/ManufactureResultMark";
inline constexpr const char* TemperatureMarker = "ui/indicators/TemperatureMarker";
inline constexpr const char* FoodMarker = "ui/indicators/FoodMarker";
inline constexpr const char* ResourcesAddress = "common/ResourcesContainer";

void Register(eng::assets::AssetDatabase& assets);

} // namespace game::WorldIndicatorTemplates
