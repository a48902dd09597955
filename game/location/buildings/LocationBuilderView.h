#pragma once
// A building's view: the handlers that show it (visibility), play its level-ups and show that it
// can be upgraded, as the simulation drives them; world indicators attach at the view's own
// transform.
#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/contracts/BuildingViewContracts.h"

namespace game {

class LocationElementVisibilityHandler;
class BaseUpgradeBuildingHandler;
class BaseBuildingReadyForUpgradeHandler;

class LocationBuilderView final : public eng::Component, public ILocationBuildView {
public:
    // ---- scene data ---------------------------------------------------------------------------
    std::vector<LocationElementVisibilityHandler*> visibilityHandlers;
    std::vector<BaseUpgradeBuildingHandler*> upgradeHandlers;
    std::vector<BaseBuildingReadyForUpgradeHandler*> readyForUpgradeHandlers;

    [[nodiscard]] eng::Transform* InfoRoot() const override;
    // Built from the scene data on the first read and kept.
    [[nodiscard]] const std::vector<IElementVisibilityHandler*>& VisibilityHandlers() const override;
    [[nodiscard]] const std::vector<IBuildUpgradeHandler*>& UpgradeHandlers() const override;
    [[nodiscard]] const std::vector<IReadyForUpgradeHandler*>& ReadyForUpgradeHandlers() const override;

private:
    mutable std::vector<IElementVisibilityHandler*> _visibility;
    mutable std::vector<IBuildUpgradeHandler*> _upgrade;
    mutable std::vector<IReadyForUpgradeHandler*> _ready;
    mutable bool _visibilityBuilt = false;
    mutable bool _upgradeBuilt = false;
    mutable bool _readyBuilt = false;
};

} // namespace game
