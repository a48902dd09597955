#pragma once
// The cards of the location notifications: their layouts (content/ui/notifications/) with the
// card behaviour of each kind, registered by address.
namespace eng::assets {
class AssetDatabase;
}

namespace game::NotificationTemplates {

inline constexpr const char* ColonistCard = "ui/notifications/ColonistCard";
inline constexpr const char* WarmCard = "ui/notifications/WarmCard";
inline constexpr const char* NewDayCard = "ui/notifications/NewDayCard";
inline constexpr const char* ExpeditionCard = "ui/notifications/ExpeditionCard";
inline constexpr const char* BuildingCard = "ui/notifications/BuildingCard";
inline constexpr const char* OrderCard = "ui/notifications/OrderCard";
inline constexpr const char* ExhaustionCard = "ui/notifications/ExhaustionCard";

void Register(eng::assets::AssetDatabase& assets);
void Unregister();

} // namespace game::NotificationTemplates
