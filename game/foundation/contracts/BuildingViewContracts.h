#pragma once
// Contracts of the location's building and element views and their handlers, which the location
// module implements and the simulation and interface drive.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/rx/ReactiveProperty.h"

namespace eng {
class GameObject;
class Transform;
} // namespace eng

namespace game {

class ManufactureScheduleConfigBaseSO;
class IAIInterruptibleState;
// The colonist's behaviour context (the agent state machines).
class IBehaviourContext;

class IUpgradeLevelHandler {
public:
    virtual ~IUpgradeLevelHandler() = default;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& IsAllowedToLevelUp() const = 0;
    // The building's level and maximum level, written by the simulation.
    [[nodiscard]] virtual eng::rx::ReactiveProperty<int>& Level() = 0;
    [[nodiscard]] virtual eng::rx::ReactiveProperty<int>& MaxLevel() = 0;
    virtual void Upgrade() = 0;
};

class IOpenedHandler {
public:
    virtual ~IOpenedHandler() = default;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& IsAllowedToOpen() const = 0;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& IsOpened() const = 0;
};

class IECSLocationBuildingPowerHandler {
public:
    virtual ~IECSLocationBuildingPowerHandler() = default;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<int>& ActualPowerValue() const = 0;
};

// Shows or hides one part of an element of the location.
class IElementVisibilityHandler {
public:
    virtual ~IElementVisibilityHandler() = default;
    // At once when isImmediately, else animated; the task ends when the change is done.
    virtual eng::async::Task<> Open(bool isImmediately) = 0;
    virtual eng::async::Task<> Close(bool isImmediately) = 0;
};

class ILocationElementView {
public:
    virtual ~ILocationElementView() = default;
    [[nodiscard]] virtual const std::vector<IElementVisibilityHandler*>& VisibilityHandlers() const = 0;
};

class IBuildUpgradeHandler {
public:
    virtual ~IBuildUpgradeHandler() = default;
    virtual void Process(int level) = 0;
};

class IReadyForUpgradeHandler {
public:
    virtual ~IReadyForUpgradeHandler() = default;
    virtual void Process(int level, bool isReady) = 0;
};

class ILocationBuildView : public ILocationElementView {
public:
    [[nodiscard]] virtual eng::Transform* InfoRoot() const = 0;
    [[nodiscard]] virtual const std::vector<IBuildUpgradeHandler*>& UpgradeHandlers() const = 0;
    [[nodiscard]] virtual const std::vector<IReadyForUpgradeHandler*>& ReadyForUpgradeHandlers() const = 0;
};

class IViewProvider {
public:
    virtual ~IViewProvider() = default;
    [[nodiscard]] virtual eng::GameObject* View() const = 0;
};

class IBedView : public ILocationElementView {
public:
    [[nodiscard]] virtual eng::Transform* StandTransform() const = 0;
    [[nodiscard]] virtual eng::Transform* SleepTransform() const = 0;
};

class IThingView : public ILocationElementView {};

class IManufactureView {
public:
    virtual ~IManufactureView() = default;
    // Written by the simulation.
    [[nodiscard]] virtual eng::rx::ReactiveProperty<bool>& IsVisible() = 0;
    [[nodiscard]] virtual eng::Transform* IndicatorTransform() const = 0;
};

// The work schedule of a workplace and the work its colonists do there.
class ILocationManufactureScheduleHandler {
public:
    virtual ~ILocationManufactureScheduleHandler() = default;
    [[nodiscard]] virtual const ManufactureScheduleConfigBaseSO* Config() const = 0;
    // A new work state for the colonist.
    [[nodiscard]] virtual std::shared_ptr<IAIInterruptibleState>
    GetWorkState(const std::shared_ptr<IBehaviourContext>& behaviorContext, int64_t colonistId) = 0;
};

} // namespace game
