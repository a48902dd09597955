#pragma once
// Gives a building free power (which pays for its upgrades), and shows the power it has now, which
// the simulation writes.
#include <memory>

#include "engine/di/Deps.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/foundation/contracts/BuildingViewContracts.h"

namespace game {

class ILocationBuildingPowerHandler {
public:
    virtual ~ILocationBuildingPowerHandler() = default;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<int>& ActualPowerValue() const = 0;
    // Adds count to the building's free power; nothing when the building does not exist.
    virtual void GivePower(int count) = 0;
};

class LocationBuildingPowerHandler final : public eng::Component,
                                           public ILocationBuildingPowerHandler,
                                           public IECSLocationBuildingPowerHandler {
public:
    using InjectMethod = eng::di::Deps<IEcsContext>;
    void Construct(std::shared_ptr<IEcsContext> ecsContext);

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& ActualPowerValue() const override {
        return _actualPowerValue;
    }
    // Written by the simulation.
    [[nodiscard]] eng::rx::ReactiveProperty<int>& ActualPowerValueWritable() { return _actualPowerValue; }
    void GivePower(int count) override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    eng::rx::ReactiveProperty<int> _actualPowerValue{0};
};

} // namespace game
