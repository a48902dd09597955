/*
 * Ties a debug console action to a start handler that lives as long as this component. The two
 * meet only through the shared trigger, so the action holds no pointer to the handler.
 */
#include "game/tutorials/VN_T_4/VN_T_4_ConsoleStarter.h"

#include "engine/debug/DebugConsole.h"
#include "engine/di/Container.h"
#include "game/tutorials/VN_T_4/VN_T_4_TutorialHandler.h"
#include "game/tutorials/core/EDITOR_TUTORIAL_TRIGGER.h"
#include "game/tutorials/core/chain/TutorialsDebugger.h"

namespace game {

void VN_T_4_ConsoleStarter::Construct(eng::di::Container& container) {
    // Injected once per scene.
    if (_handler) return;
    _handler = container.Instantiate<VN_T_4_StartTutorialHandler>(&container);
    _handler->StartListen();
}

void VN_T_4_ConsoleStarter::Awake() {
    // Drops any earlier registration, so a repeated Awake does not leave two console entries.
    _registration.Disconnect();
    eng::debug::OptionContainer options(TutorialsDebugger::Category);
    options.AddAction(
        ActionName, [] { EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext(VN_T_4_TutorialHandler::TemplateKey); });
    _registration = eng::debug::DebugConsole::Add(options);
}

void VN_T_4_ConsoleStarter::OnDestroy() {
    _registration.Disconnect();
    if (_handler) _handler->StopListen();
    _handler.reset();
}

} // namespace game
