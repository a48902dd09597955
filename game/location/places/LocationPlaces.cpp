/*
 * Reads each place's pose live from its object's transform, and wraps a bed's scene references in
 * one shared view.
 */
#include "game/location/places/LocationPlaces.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/location/buildings/VisibilityHandlers.h"

namespace game {

eng::Vector3 TransformPlace::PlacePosition() const { return transform().Position(); }

eng::Quaternion TransformPlace::PlaceRotation() const { return transform().Rotation(); }

LocationBedHandler::SimpleBedView::SimpleBedView(eng::Transform* stand, eng::Transform* sleep,
                                                 LocationElementVisibilityHandler* viewHandler)
    : _stand(stand), _sleep(sleep) {
    // Without a handler the list stays empty, so its readers need no null check.
    if (viewHandler) _visibilityHandlers.push_back(viewHandler);
}

std::shared_ptr<IBedView> LocationBedHandler::BedView() {
    // Later changes to the scene fields do not reach a view already built.
    if (!_view) _view = std::make_shared<SimpleBedView>(standTransform, sleepTransform, viewHandler.Get());
    return _view;
}

} // namespace game
