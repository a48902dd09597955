#pragma once
// The building's view follows the building: shown or hidden (at once) by its Visible flag when the
// flag changes and when the view is linked; its ready-for-upgrade handlers get Process(level, ready)
// when the flag, the ready state or the view changes (visible buildings with a view); its upgrade
// handlers get Process(level) when the level or the view is added or replaced (visible buildings
// with a view), so a linked view shows its level from the start.
#include <vector>

#include "game/ecs/contexts/BuildingContext.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/extensions/GroupReactiveSystem.h"
#include "game/ecs/systems/elementsvisibility/ViewVisibilitySystem.h"

namespace game {

class ProcessBuildAnimationOnChangeVisibilitySystem final
    : public ViewVisibilitySystem<BuildingEntity, BuildingViewComponent> {
public:
    explicit ProcessBuildAnimationOnChangeVisibilitySystem(Contexts& contexts)
        : ViewVisibilitySystem(BuildingContextOf(contexts), ViewVisibilityTrigger::VisibilityChanged, true) {}
};

class ProcessBuildAnimationOnAddViewHandlerSystem final
    : public ViewVisibilitySystem<BuildingEntity, BuildingViewComponent> {
public:
    explicit ProcessBuildAnimationOnAddViewHandlerSystem(Contexts& contexts)
        : ViewVisibilitySystem(BuildingContextOf(contexts), ViewVisibilityTrigger::ViewAdded, true) {}
};

class ProcessReadyToUpgradeAnimationSystem final : public GroupReactiveSystem<BuildingEntity> {
public:
    explicit ProcessReadyToUpgradeAnimationSystem(Contexts& contexts)
        : GroupReactiveSystem(BuildingContextOf(contexts),
                              {AddedOrRemoved(BuildingComponentsLookup::Visible),
                               AddedOrRemoved(BuildingComponentsLookup::ReadyForUpgrade),
                               AddedOrRemoved(BuildingComponentsLookup::BuildingView)}) {}

protected:
    [[nodiscard]] bool Filter(BuildingEntity& b) override {
        return b.Is<Visible>() && b.Has<BuildingViewComponent>();
    }
    void Execute(const std::vector<BuildingEntity*>& buildings) override;
};

class ProcessUpgradeAnimationSystem final : public GroupReactiveSystem<BuildingEntity> {
public:
    explicit ProcessUpgradeAnimationSystem(Contexts& contexts)
        : GroupReactiveSystem(
              BuildingContextOf(contexts),
              {AllOf({BuildingComponentsLookup::BuildingView, BuildingComponentsLookup::UpgradeLevel})}) {}

protected:
    [[nodiscard]] bool Filter(BuildingEntity& b) override {
        return b.Has<BuildingViewComponent>() && b.Is<Visible>() && b.Has<UpgradeLevelComponent>();
    }
    void Execute(const std::vector<BuildingEntity*>& buildings) override;
};

} // namespace game
