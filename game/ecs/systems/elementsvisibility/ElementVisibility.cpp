#include "game/ecs/systems/elementsvisibility/ElementVisibility.h"

#include "engine/async/Task.h"

namespace game {

void ApplyElementVisibility(const ILocationElementView* view, bool visible, bool closeImmediately) {
    if (!view) return;
    // Copied: a handler that finishes at once may change what its view lists.
    const std::vector<IElementVisibilityHandler*> handlers = view->VisibilityHandlers();
    for (IElementVisibilityHandler* handler : handlers) {
        if (!handler) continue;
        if (visible)
            eng::async::Forget(handler->Open(false));
        else
            eng::async::Forget(handler->Close(closeImmediately));
    }
}

} // namespace game
