/*
 * Waits for the moment a tutorial may begin, then hands its template key to the tutorial service.
 * StartListen opens up to three subscriptions, and they all lead to StartTutorial, which stops
 * listening before it starts anything. The _listening flag and _disposable carry the state between
 * them: the flag admits one start per StartListen, and the container holds the subscriptions that
 * StopListen drops. The derived handlers differ just in their key, predecessor and own id.
 */
#include "game/tutorials/firstgen/start_handlers/FirstGenStartHandlers.h"

#include <utility>

#include "engine/rx/Operators.h"
#include "game/foundation/contracts/TutorialConstants.h"
#include "game/tutorials/core/EDITOR_TUTORIAL_TRIGGER.h"

namespace game {

namespace T = TutorialConstants;

FirstGenTutorialStartHandler::FirstGenTutorialStartHandler(
    std::shared_ptr<ITutorialService> tutorialService,
    std::shared_ptr<ITutorialPassService> tutorialPassService,
    std::shared_ptr<ILocationSaveHandler> locationSaveHandler, eng::di::Container* container,
    std::string templateKey, std::string predecessorId, std::string ownId)
    : _tutorialService(std::move(tutorialService)), _tutorialPassService(std::move(tutorialPassService)),
      _locationSaveHandler(std::move(locationSaveHandler)), _container(container),
      _templateKey(std::move(templateKey)), _predecessorId(std::move(predecessorId)),
      _ownId(std::move(ownId)) {}

// An empty id counts as not passed, so callers need no check of their own.
bool FirstGenTutorialStartHandler::IsPublished(const std::string& id) const {
    return !id.empty() && _tutorialPassService->PassedTutorials().Contains(id);
}

// With predecessor BuildKitchenTutorial and own id KitchenDescriptionTutorial, this is false while
// neither is passed, true once the first is, and false again once both are. An empty predecessor
// sets no condition.
bool FirstGenTutorialStartHandler::LoadPredicate() const {
    if (!_predecessorId.empty() && !IsPublished(_predecessorId)) return false;
    return !IsPublished(_ownId);
}

void FirstGenTutorialStartHandler::StartListen() {
    StartTutorialHandler::StartListen();
    _disposable.Clear();
    // Set before subscribing, because a subscription may deliver its current value at once and
    // StartTutorial ignores calls while the flag is false.
    _listening = true;
    if (_listenToRecords) {
        _locationSaveHandler->WasLoaded()
            .Subscribe([this](bool loaded) {
                if (loaded && LoadPredicate()) StartTutorial();
            })
            .AddTo(_disposable);
    }
    // Skipped if the load subscription has already started the tutorial, and for a chain's first
    // link, which has no predecessor to wait for.
    if (_listening && _listenToRecords && !_predecessorId.empty()) {
        // Reports additions made from now on; a predecessor passed earlier is covered by the load
        // check above.
        _tutorialPassService->PassedTutorials()
            .ObserveAdd()
            .Subscribe([this](const eng::rx::CollectionAddEvent<std::string>& added) {
                if (added.value == _predecessorId && !IsPublished(_ownId)) StartTutorial();
            })
            .AddTo(_disposable);
    }
    if (_listening) {
        // The debug trigger bypasses LoadPredicate, so it can start a tutorial that is already
        // passed or whose predecessor is not.
        EDITOR_TUTORIAL_TRIGGER::OnTrigger()
            .Where([key = _templateKey](const std::string& value) { return value == key; })
            .Subscribe([this](const std::string&) { StartTutorial(); })
            .AddTo(_disposable);
    }
    // A condition that held during the subscriptions has started the tutorial: nothing stays.
    if (!_listening) _disposable.Clear();
}

void FirstGenTutorialStartHandler::StopListen() {
    StartTutorialHandler::StopListen();
    _listening = false;
    _disposable.Clear();
}

void FirstGenTutorialStartHandler::StartTutorial() {
    if (!_listening) return;
    // Listening ends before the service is called, so a record or trigger arriving during the
    // start finds _listening false and cannot start a second run.
    StopListen();
    _tutorialService->StartTutorial(_templateKey, _container, {});
}

// The empty predecessor makes this a first link: the location load alone starts it, unless
// FirstInGameTutorial is already passed.
StartGame_TutorialStartHandler::StartGame_TutorialStartHandler(
    std::shared_ptr<ITutorialService> tutorialService,
    std::shared_ptr<ITutorialPassService> tutorialPassService,
    std::shared_ptr<ILocationSaveHandler> locationSaveHandler, eng::di::Container* container)
    : FirstGenTutorialStartHandler(std::move(tutorialService), std::move(tutorialPassService),
                                   std::move(locationSaveHandler), container, Key, "",
                                   T::FirstInGameTutorial) {}

KitchenDescription_TutorialStartHandler::KitchenDescription_TutorialStartHandler(
    std::shared_ptr<ITutorialService> tutorialService,
    std::shared_ptr<ITutorialPassService> tutorialPassService,
    std::shared_ptr<ILocationSaveHandler> locationSaveHandler, eng::di::Container* container)
    : FirstGenTutorialStartHandler(std::move(tutorialService), std::move(tutorialPassService),
                                   std::move(locationSaveHandler), container, Key, T::BuildKitchenTutorial,
                                   T::KitchenDescriptionTutorial) {}

UpgradeSawmill_TutorialStartHandler::UpgradeSawmill_TutorialStartHandler(
    std::shared_ptr<ITutorialService> tutorialService,
    std::shared_ptr<ITutorialPassService> tutorialPassService,
    std::shared_ptr<ILocationSaveHandler> locationSaveHandler, eng::di::Container* container)
    : FirstGenTutorialStartHandler(std::move(tutorialService), std::move(tutorialPassService),
                                   std::move(locationSaveHandler), container, Key, T::BoardOpenTutorial,
                                   T::UpgradeSawmillTutorial) {}

} // namespace game
