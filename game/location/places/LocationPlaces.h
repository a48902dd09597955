#pragma once
// The places of the location scene where colonists stand, sit and sleep:
//
// - QueuePositionHandler and TableSitHandler: a place of the kitchen's queue and a seat at a
//   table, at their object's transform.
// - LocationQueueProvider: the places of a building's waiting line, head first, as the designers
//   list them; found through the building's handler.
// - LocationBedHandler: a bed, identified by its key, with the transform where its colonist steps
//   off the ground and the one where it lies, and the handler that shows or hides it.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/contracts/LocationSceneContracts.h"
#include "game/location/linking/ViewProviders.h"

namespace eng {
class Transform;
}

namespace game {

class TransformPlace : public eng::Component {
public:
    [[nodiscard]] eng::Vector3 PlacePosition() const;
    [[nodiscard]] eng::Quaternion PlaceRotation() const;
};

class QueuePositionHandler final : public TransformPlace, public IQueuePositionHandler {
public:
    [[nodiscard]] eng::Vector3 Position() const override { return PlacePosition(); }
    [[nodiscard]] eng::Quaternion Rotation() const override { return PlaceRotation(); }
};

class TableSitHandler final : public TransformPlace, public ITableSitHandler {
public:
    [[nodiscard]] eng::Vector3 Position() const override { return PlacePosition(); }
    [[nodiscard]] eng::Quaternion Rotation() const override { return PlaceRotation(); }
};

class LocationQueueProvider final : public eng::Component, public ILocationQueueProvider {
public:
    // ---- scene data ---------------------------------------------------------------------------
    std::vector<IQueuePositionHandler*> places;

    [[nodiscard]] const std::vector<IQueuePositionHandler*>& QueueElements() const override { return places; }
};

class LocationElementVisibilityHandler;

class LocationBedHandler final : public eng::Component, public IBedViewProvider, public IViewProvider {
public:
    class SimpleBedView final : public IBedView {
    public:
        SimpleBedView(eng::Transform* stand, eng::Transform* sleep,
                      LocationElementVisibilityHandler* viewHandler);
        [[nodiscard]] eng::Transform* StandTransform() const override { return _stand; }
        [[nodiscard]] eng::Transform* SleepTransform() const override { return _sleep; }
        [[nodiscard]] const std::vector<IElementVisibilityHandler*>& VisibilityHandlers() const override {
            return _visibilityHandlers;
        }

    private:
        eng::Transform* _stand;
        eng::Transform* _sleep;
        std::vector<IElementVisibilityHandler*> _visibilityHandlers;
    };

    // ---- scene data ---------------------------------------------------------------------------
    eng::ObjectRef<LocationElementVisibilityHandler> viewHandler;
    eng::Transform* standTransform = nullptr;
    eng::Transform* sleepTransform = nullptr;

    // Built from the scene data on the first read and kept.
    [[nodiscard]] std::shared_ptr<IBedView> BedView() override;
    [[nodiscard]] eng::GameObject* View() const override { return &gameObject(); }

private:
    std::shared_ptr<SimpleBedView> _view;
};

} // namespace game
