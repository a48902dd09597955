#pragma once

namespace game {

// Parts of the interface the player already has; saved as the integer values.
enum class FeatureType {
    Settings = 0,
    Scheduler_Main = 1,
    Tasks_List = 2,
    OfflineReward_1 = 3,
    QuestHelper = 4,
    Orders_MainScreen = 5,
    BuildingLevel_MainScreen = 6,
    Expedition_MainScreen = 7,
    LocationNotification = 8,
};

} // namespace game
