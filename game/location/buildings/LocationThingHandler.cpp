/*
 * Wraps the scene's visibility handler into the list that a thing's view exposes.
 */
#include "game/location/buildings/LocationThingHandler.h"

#include "game/location/buildings/VisibilityHandlers.h"

namespace game {

LocationThingHandler::InternalThingView::InternalThingView(
    LocationElementVisibilityHandler* visibilityHandler) {
    // A missing handler leaves the list empty, so it holds no null.
    if (visibilityHandler) _visibilityHandlers.push_back(visibilityHandler);
}

std::shared_ptr<IThingView> LocationThingHandler::ThingView() {
    if (!_view) _view = std::make_shared<InternalThingView>(visibilityHandler.Get());
    return _view;
}

} // namespace game
