#pragma once
// The orders strip's card templates: an order card, a daily-task card and their item view. The
// cards carry their animator with the designer's three animation configurations.
namespace eng::assets {
class AssetDatabase;
}

namespace game::OrdersTemplates {

inline constexpr const char* OrderCard = "ui/planes/orders/OrderCard";
inline constexpr const char* DailyOrderCard = "ui/planes/orders/DailyOrderCard";
inline constexpr const char* OrderCardItem = "ui/planes/orders/OrderCardItem";
// The burst where a completed order's card goes.
inline constexpr const char* CompleteBurst = "ui/planes/orders/CompleteBurst";

// The card's margins and item width; they match the card layouts.
inline constexpr float LeftOffset = 124;
inline constexpr float RightOffset = 16;
inline constexpr float Spacing = 10;
inline constexpr float ElementWidth = 110;
// The gap between the strip's cards; a card that goes shrinks to minus this, taking its gap along.
inline constexpr float StripSpacing = 10;

void Register(eng::assets::AssetDatabase& assets);

} // namespace game::OrdersTemplates
