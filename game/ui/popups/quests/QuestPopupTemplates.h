#pragma once
// The templates of the quests window, the tasks popup and the next-location popup, with their rows:
// each layout under content/ui/popups/ given its controller, registered by address.
namespace eng::assets {
class AssetDatabase;
}

namespace game::QuestPopupTemplates {

inline constexpr const char* QuestPopup = "ui/popups/QuestPopup";
inline constexpr const char* TasksPopup = "ui/popups/TasksPopup";
inline constexpr const char* NextLocationPopup = "ui/popups/NextLocationPopup";
inline constexpr const char* QuestRow = "ui/popups/rows/QuestRow";
inline constexpr const char* QuestStar = "ui/popups/rows/QuestStar";
inline constexpr const char* DailyTaskRow = "ui/popups/rows/DailyTaskRow";
inline constexpr const char* OrderTaskRow = "ui/popups/rows/OrderTaskRow";
// The item view of an order card (the orders strip registers it).
inline constexpr const char* OrderCardItem = "ui/planes/orders/OrderCardItem";
// Space between the rows of a list.
inline constexpr float RowSpacing = 16;
// The order card inside a row: margins and item width, as the card layouts of the strip.
inline constexpr float CardLeftOffset = 80;
inline constexpr float CardRightOffset = 10;
inline constexpr float CardSpacing = 6;
inline constexpr float CardElementWidth = 64;

void Register(eng::assets::AssetDatabase& assets);

} // namespace game::QuestPopupTemplates
