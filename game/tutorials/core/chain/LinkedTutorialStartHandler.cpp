/*
 * Holds a link's two identifiers and turns them into subscriptions on the location load and the
 * pass records. The subscriptions go into the caller's group and capture this, so that group must
 * be cleared before the handler dies.
 */
#include "game/tutorials/core/chain/LinkedTutorialStartHandler.h"

#include <utility>

namespace game {

LinkedTutorialStartHandler::LinkedTutorialStartHandler(
    std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
    std::shared_ptr<ITutorialPassService> tutorialPassService)
    : _locationSaveHandler(std::move(locationSaveHandler)),
      _tutorialPassService(std::move(tutorialPassService)) {}

LinkedTutorialStartHandler& LinkedTutorialStartHandler::Prev(std::string previousTutorial) {
    _previousTutorial = std::move(previousTutorial);
    return *this;
}

LinkedTutorialStartHandler& LinkedTutorialStartHandler::Curr(std::string currentTutorial) {
    _currentTutorial = std::move(currentTutorial);
    return *this;
}

// An empty identifier is never published, whatever the records contain.
bool LinkedTutorialStartHandler::IsPublished(const std::string& id) const {
    return !id.empty() && _tutorialPassService->PassedTutorials().Contains(id);
}

// The callback may run while this method is still subscribing, and more than once; limiting it to
// one start is the caller's task. The choice between first link and later link is made here, so
// Prev has to be set beforehand.
void LinkedTutorialStartHandler::Listen(eng::rx::CompositeDisposable& disposable,
                                        std::function<void()> startTutorial) {
    if (_currentTutorial.empty()) return;
    if (_previousTutorial.empty()) {
        _locationSaveHandler->WasLoaded()
            .Subscribe([this, startTutorial](bool loaded) {
                if (loaded && !IsPublished(_currentTutorial)) startTutorial();
            })
            .AddTo(disposable);
        return;
    }
    _locationSaveHandler->WasLoaded()
        .Subscribe([this, startTutorial](bool loaded) {
            if (loaded && IsPublished(_previousTutorial) && !IsPublished(_currentTutorial)) startTutorial();
        })
        .AddTo(disposable);
    // The publication itself starts the link, loaded or not.
    _tutorialPassService->PassedTutorials()
        .ObserveAdd()
        .Subscribe([this, startTutorial](const eng::rx::CollectionAddEvent<std::string>& added) {
            // Covers the predecessor being passed during play, when the load has already been
            // delivered and will not prompt another check.
            if (added.value == _previousTutorial && !IsPublished(_currentTutorial)) startTutorial();
        })
        .AddTo(disposable);
}

} // namespace game
