#include "game/tutorials/VN_T_4/VN_T_4_ConsoleStarter.h"

#include "engine/debug/DebugConsole.h"
#include "game/tutorials/VN_T_4/VN_T_4_TutorialHandler.h"
#include "game/tutorials/core/chain/TutorialsDebugger.h"

namespace game {

void VN_T_4_ConsoleStarter::Construct(std::shared_ptr<ITutorialService> tutorialService,
                                      eng::di::Container& container) {
    _tutorialService = std::move(tutorialService);
    _container = &container;
}

void VN_T_4_ConsoleStarter::Awake() {
    _registration.Disconnect();
    eng::debug::OptionContainer options(TutorialsDebugger::Category);
    options.AddAction(ActionName, [this] {
        if (_tutorialService)
            _tutorialService->StartTutorial(VN_T_4_TutorialHandler::TemplateKey, _container, {});
    });
    _registration = eng::debug::DebugConsole::Add(options);
}

} // namespace game
