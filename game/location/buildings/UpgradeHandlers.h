#pragma once
// The parts of a building that play its level-up for a new level, and that show that it can be
// upgraded now.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/foundation/contracts/BuildingViewContracts.h"
#include "game/foundation/contracts/TemplateReference.h"

namespace eng {
class Animator;
class GameObject;
} // namespace eng

namespace game {

class BaseUpgradeBuildingHandler : public eng::Component, public IBuildUpgradeHandler {};

// Fires the animator's trigger `upgradeTrigger` on every level.
class BuildingUpgradeHandler final : public BaseUpgradeBuildingHandler {
public:
    eng::ObjectRef<eng::Animator> animator;
    std::string upgradeTrigger;

    void Process(int level) override;
};

// The model of each building level, by level, and the trigger its appearance starts.
struct UpgradeLevelInfo {
    TemplateReference Model;
    std::string StartAnimationName;
};
struct BuildingUpgradeConfig {
    std::vector<UpgradeLevelInfo> Upgrades;
};

// Swaps the building's model for the one of the new level (a level without an entry changes
// nothing) and fires that level's start trigger.
class BuildingUpgradeWithModelHandler final : public BaseUpgradeBuildingHandler {
public:
    BuildingUpgradeConfig upgradeConfig;
    eng::ObjectRef<eng::GameObject> root;
    eng::ObjectRef<eng::Animator> animator;

    void Process(int level) override;
    [[nodiscard]] eng::GameObject* CurrentModel() const { return _model.Get(); }

private:
    eng::ObjectRef<eng::GameObject> _model;
};

// Ignores every call; the base of the handlers that show the ready state.
class BaseBuildingReadyForUpgradeHandler : public eng::Component, public IReadyForUpgradeHandler {
public:
    void Process(int, bool) override {}
};

// Sets the animator's bool `upgradeTrigger` to whether the building can be upgraded.
class BuildingReadyForUpgradeHandler final : public BaseBuildingReadyForUpgradeHandler {
public:
    static constexpr const char* DefaultTrigger = "ready_for_upgrade";

    eng::ObjectRef<eng::Animator> animator;
    std::string upgradeTrigger = DefaultTrigger;

    void Process(int level, bool isReady) override;
};

} // namespace game
