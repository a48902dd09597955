/*
 * Creates the start handler of the daily-task processing tutorial for a scene and offers a
 * debug-console action that fires its trigger. Construct makes the handler, Awake registers the
 * action, which sends the same key the handler was given, and OnDestroy takes both down.
 */
#include "game/tutorials/daily/processing/t_daily_task_processing_StartTutorialHandler.h"

#include <utility>

#include "engine/debug/DebugConsole.h"
#include "engine/di/Container.h"
#include "game/tutorials/core/EDITOR_TUTORIAL_TRIGGER.h"
#include "game/tutorials/core/chain/Location1TutorialsHandler.h"
#include "game/tutorials/core/chain/TutorialsDebugger.h"
#include "game/tutorials/daily/processing/d_daily_task_processing_TutorialHandler.h"

namespace game {

t_daily_task_processing_StartTutorialHandler::t_daily_task_processing_StartTutorialHandler(
    std::shared_ptr<ITutorialService> tutorialService,
    std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
    std::shared_ptr<ITutorialPassService> tutorialPassService, eng::di::Container* container)
    : ChainTutorialStartHandler(std::move(tutorialService), std::move(locationSaveHandler),
                                std::move(tutorialPassService), container, "") {}

t_daily_task_processing_StartTutorialHandler&
t_daily_task_processing_StartTutorialHandler::SetTrigger(std::string trigger) {
    SetTemplateKey(std::move(trigger));
    return *this;
}

void DailyTaskProcessingStarter::Construct(eng::di::Container& container) {
    // Injected once per scene.
    if (_handler) return;
    const auto* chain = GetComponent<Location1TutorialsHandler>();
    // _handler stays null, so Handler() returns null and OnDestroy has nothing to stop; Awake does
    // not look at this and adds its console action all the same.
    if (chain && chain->offTutorial) return;
    _handler = container.Instantiate<t_daily_task_processing_StartTutorialHandler>(&container);
    _handler->SetTrigger(d_daily_task_processing_TutorialHandler::Key);
    _handler->Prev(TutorialId).Curr(TutorialId);
    // Listening comes last, when the key and the ids are already set.
    _handler->StartListen();
}

void DailyTaskProcessingStarter::Awake() {
    // Dropping the earlier registration first keeps a repeated Awake from leaving two actions.
    _registration.Disconnect();
    eng::debug::OptionContainer options(TutorialsDebugger::Category);
    const std::string key = d_daily_task_processing_TutorialHandler::Key;
    options.AddAction(TutorialsDebugger::StartPrefix + key,
                      [key] { EDITOR_TUTORIAL_TRIGGER::OnTrigger().OnNext(key); });
    _registration = eng::debug::DebugConsole::Add(options);
}

void DailyTaskProcessingStarter::OnDestroy() {
    _registration.Disconnect();
    if (_handler) _handler->StopListen();
    _handler.reset();
}

} // namespace game
