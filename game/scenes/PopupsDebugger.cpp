/*
 * Builds the debug console's popup actions from the location's building configuration and ties
 * them to this component's lifetime. Each action only sends a command over UiInputBus; the popups'
 * own handlers do the opening, so nothing here holds a popup. The options are gathered first, then
 * handed to the console in one go, and the connection that comes back is what takes them off again
 * in OnDestroy.
 */
#include "game/scenes/PopupsDebugger.h"

#include <string>

#include "engine/debug/DebugConsole.h"
#include "game/foundation/contracts/BuildingsConfig.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/ui/popups/building/OpenBuildingPopupHandlers.h"
#include "game/ui/popups/expedition/ExpeditionPopupController.h"
#include "game/ui/popups/quests/QuestPopupController.h"

namespace game {

void PopupsDebugger::Construct(std::shared_ptr<const LocationConfig> config) {
    // Drops the options of an earlier Construct, so that a second injection replaces them instead
    // of listing them twice.
    _registration.Disconnect();
    eng::debug::OptionContainer options(Category);
    // Without a building configuration the per-building actions are left out, while the three
    // general ones below are still added.
    if (config && config->BuildingConfig()) {
        for (const auto& building : config->BuildingConfig()->Buildings()) {
            const std::string key = building.BuildingId();
            // The key is captured by value because the action runs on a later press, when the loop
            // and its key are gone. The bus is tested at the press too, so a press without an
            // initialized bus does nothing.
            options.AddAction("Upgrade " + key, [key] {
                if (UiInputBus::IsInitialized())
                    // To OpenUpgradePopupHandler (ui/popups/building).
                    UiInputBus::Send<std::string>(OpenUpgradePopupHandler::OpenUpgradePopup, key);
            });
            options.AddAction("Build " + key, [key] {
                if (UiInputBus::IsInitialized())
                    // To OpenBuildPopupHandler (ui/popups/building).
                    UiInputBus::Send<std::string>(OpenBuildPopupHandler::OpenBuildPopup, key);
            });
        }
    }
    options.AddAction("Expedition", [] {
        // To ExpeditionPopupHandler (ui/popups/expedition).
        if (UiInputBus::IsInitialized()) UiInputBus::Send(ExpeditionPopupHandler::OpenExpeditionPopup);
    });
    options.AddAction("Quests", [] {
        // To OpenTaskPopupHandler (ui/popups/quests).
        if (UiInputBus::IsInitialized()) UiInputBus::Send(OpenTaskPopupHandler::OpenQuestsPopup);
    });
    options.AddAction("DailyTasks", [] {
        // To OpenTaskPopupHandler (ui/popups/quests).
        if (UiInputBus::IsInitialized()) UiInputBus::Send(OpenTaskPopupHandler::OpenTasksPopup);
    });
    _registration = eng::debug::DebugConsole::Add(options);
}

} // namespace game
