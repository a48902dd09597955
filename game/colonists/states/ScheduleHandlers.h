#pragma once
// The scene components of the workplaces that tell what a colonist does there during work hours:
// each call gives a new work state for the colonist (kitchen, sawmill or outpost work), which may
// not be interrupted.
#include <memory>

#include "engine/scene/Component.h"
#include "game/colonists/states/WorkStates.h"
#include "game/foundation/contracts/BuildingViewContracts.h"

namespace game {

template <class THandler>
class LocationScheduleHandler : public eng::Component, public ILocationManufactureScheduleHandler {
public:
    // ---- scene data ---------------------------------------------------------------------------
    const ManufactureScheduleConfigBaseSO* config = nullptr;

    [[nodiscard]] const ManufactureScheduleConfigBaseSO* Config() const override { return config; }
    [[nodiscard]] std::shared_ptr<IAIInterruptibleState>
    GetWorkState(const std::shared_ptr<IBehaviourContext>& behaviorContext, int64_t colonistId) override {
        return std::make_shared<THandler>(behaviorContext, colonistId, false);
    }
};

class LocationKitchenScheduleHandler final : public LocationScheduleHandler<KitchenWorkHandler> {};
class LocationSawmillScheduleHandler final : public LocationScheduleHandler<SawmillWorkHandler> {};
class LocationOutpostScheduleHandler final : public LocationScheduleHandler<OutpostWorkHandler> {};

} // namespace game
