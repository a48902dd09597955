/*
 * Turns a PopupType into text for log lines through a switch, with the number as the fallback.
 */
#include "game/gui/popups/PopupTypeName.h"

namespace game {

std::string PopupTypeName(PopupType type) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point at
    // a type added without a name.
    switch (type) {
    case PopupType::None:
        return "None";
    case PopupType::Pause:
        return "Pause";
    case PopupType::Settings:
        return "Settings";
    case PopupType::ElementInfoPopup:
        return "ElementInfoPopup";
    case PopupType::BuildPopup:
        return "BuildPopup";
    case PopupType::UpgradePopup:
        return "UpgradePopup";
    case PopupType::SchedulerPopup:
        return "SchedulerPopup";
    case PopupType::NoEnergyPopup:
        return "NoEnergyPopup";
    case PopupType::Expedition:
        return "Expedition";
    case PopupType::OfflineReward:
        return "OfflineReward";
    case PopupType::RewardFly:
        return "RewardFly";
    case PopupType::DailyTask:
        return "DailyTask";
    case PopupType::DailyTaskCompleted:
        return "DailyTaskCompleted";
    case PopupType::NewStarNotifier:
        return "NewStarNotifier";
    case PopupType::ResetGenerator:
        return "ResetGenerator";
    }
    // Reached by a value that matches no case: an unlisted 250, for example, is logged as "250".
    return std::to_string(static_cast<int>(type));
}

} // namespace game
