#pragma once
// The places of the location scene where colonists stand, sit and sleep:
//
// - QueuePositionHandler and TableSitHandler: a place of the kitchen's queue and a seat at a
//   table, at their object's transform.
// - LocationQueueProvider: the places of a building's waiting line, head first, as the designers
//   list them; found through the building's handler.
// - LocationBedHandler: a bed, identified by its key, with the transform where its colonist steps
//   off the ground and the one where it lies; it is its own view.
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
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

class LocationBedHandler final : public eng::Component, public IBedViewProvider, public IBedView {
public:
    // ---- scene data ---------------------------------------------------------------------------
    eng::Transform* standTransform = nullptr;
    eng::Transform* sleepTransform = nullptr;
    std::vector<IElementVisibilityHandler*> visibilityHandlers;

    [[nodiscard]] std::shared_ptr<IBedView> BedView() override { return NotOwned<IBedView>(this); }
    [[nodiscard]] eng::Transform* StandTransform() const override { return standTransform; }
    [[nodiscard]] eng::Transform* SleepTransform() const override { return sleepTransform; }
    [[nodiscard]] const std::vector<IElementVisibilityHandler*>& VisibilityHandlers() const override {
        return visibilityHandlers;
    }
};

} // namespace game
