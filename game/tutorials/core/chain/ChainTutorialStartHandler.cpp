/*
 * Runs the listening cycle shared by the chain links: StartListen gathers the start conditions in
 * one group, and the first that holds goes through StartTutorial, which ends listening before it
 * hands over to the service. The _listening flag ties the two together.
 */
#include "game/tutorials/core/chain/ChainTutorialStartHandler.h"

#include <utility>

#include "engine/rx/Operators.h"
#include "game/tutorials/core/EDITOR_TUTORIAL_TRIGGER.h"

namespace game {

ChainTutorialStartHandler::ChainTutorialStartHandler(
    std::shared_ptr<ITutorialService> tutorialService,
    std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
    std::shared_ptr<ITutorialPassService> tutorialPassService, eng::di::Container* container,
    std::string templateKey)
    : LinkedTutorialStartHandler(std::move(locationSaveHandler), std::move(tutorialPassService)),
      _tutorialService(std::move(tutorialService)), _container(container),
      _templateKey(std::move(templateKey)) {}

void ChainTutorialStartHandler::StartListen() {
    LinkedTutorialStartHandler::StartListen();
    _disposable.Clear();
    // Must precede the subscriptions: a condition that already holds calls StartTutorial from
    // inside Listen, and the guard there would drop it if the flag were still false.
    _listening = true;
    if (_listenToRecords) Listen(_disposable, [this] { StartTutorial(); });
    if (_listening && HearsTrigger()) {
        EDITOR_TUTORIAL_TRIGGER::OnTrigger()
            .Where([key = _templateKey](const std::string& value) { return value == key; })
            .Subscribe([this](const std::string&) { StartTutorial(); })
            .AddTo(_disposable);
    }
    if (_listening) ListenMore();
    // A condition that held at once has started the tutorial: nothing subscribed since stays.
    if (!_listening) _disposable.Clear();
}

void ChainTutorialStartHandler::StopListen() {
    LinkedTutorialStartHandler::StopListen();
    _listening = false;
    _disposable.Clear();
}

void ChainTutorialStartHandler::StartTutorial() {
    if (!_listening) return;
    // Comes before BeforeStart, so a condition fired by the feature switches or by the tutorial
    // itself meets a false flag and cannot start a second run.
    StopListen();
    BeforeStart();
    _tutorialService->StartTutorial(_templateKey, _container, Datum());
}

} // namespace game
