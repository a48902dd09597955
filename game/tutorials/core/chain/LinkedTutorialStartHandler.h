#pragma once
// A link of the tutorial chain: its tutorial (CurrentTutorial) starts once the location has loaded
// while the tutorial before it (PreviousTutorial) is published as passed and its own is not, or
// the moment the previous one is published. A first link ("" before it) waits only for the load
// and its own pass; a link without its own identifier never starts from the chain.
#include <functional>
#include <memory>
#include <string>

#include "engine/rx/CompositeDisposable.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/tutorials/core/StartTutorialHandler.h"

namespace game {

class LinkedTutorialStartHandler : public StartTutorialHandler {
public:
    LinkedTutorialStartHandler(std::shared_ptr<ILocationSaveHandler> locationSaveHandler,
                               std::shared_ptr<ITutorialPassService> tutorialPassService);

    LinkedTutorialStartHandler& Prev(std::string previousTutorial);
    LinkedTutorialStartHandler& Curr(std::string currentTutorial);
    [[nodiscard]] const std::string& PreviousTutorial() const { return _previousTutorial; }
    [[nodiscard]] const std::string& CurrentTutorial() const { return _currentTutorial; }

protected:
    // Adds the chain condition's subscriptions to the group; startTutorial runs when it holds.
    void Listen(eng::rx::CompositeDisposable& disposable, std::function<void()> startTutorial);
    [[nodiscard]] bool IsPublished(const std::string& id) const;

    std::shared_ptr<ILocationSaveHandler> _locationSaveHandler;
    std::shared_ptr<ITutorialPassService> _tutorialPassService;

private:
    std::string _previousTutorial;
    std::string _currentTutorial;
};

} // namespace game
