/*
 * Offers one console action per template key of the chain. Each action holds its own copy of the
 * key, and waking again drops the previous registration before a new one is made.
 */
#include "game/tutorials/core/chain/TutorialsDebugger.h"

#include <string>

#include "engine/debug/DebugConsole.h"
#include "game/tutorials/core/EDITOR_TUTORIAL_TRIGGER.h"
#include "game/tutorials/core/chain/Location1TutorialsHandler.h"

namespace game {

void TutorialsDebugger::Awake() {
    _registration.Disconnect();
    eng::debug::OptionContainer options(Category);
    for (const std::string& key : Location1TutorialsHandler::TemplateKeys()) {
        options.AddAction(StartPrefix + key, [key] { EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext(key); });
    }
    _registration = eng::debug::DebugConsole::Add(options);
}

} // namespace game
