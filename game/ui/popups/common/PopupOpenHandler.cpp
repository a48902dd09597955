/*
 * Keeps a handler's subscriptions in step with its state: both Construct and OnEnable call
 * Subscribe, so whichever comes last finds everything ready.
 */
#include "game/ui/popups/common/PopupOpenHandler.h"

#include "engine/scene/GameObject.h"
#include "game/foundation/events/UiInputBus.h"

namespace game {

void PopupOpenHandler::Construct(std::shared_ptr<IPopupsController> popupsController,
                                 eng::di::Container& container) {
    _popupsController = std::move(popupsController);
    _container = &container;
    Subscribe();
}

void PopupOpenHandler::Subscribe() {
    // Cleared first, so a repeated call never subscribes twice.
    _disposable.Clear();
    if (!UiInputBus::IsInitialized() || !_popupsController || !gameObject().ActiveInHierarchy()) return;
    Listen(_disposable);
}

} // namespace game
