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

void Register(eng::assets::AssetDatabase& assets);

} // namespace game::WorldIndicatorTemplates
