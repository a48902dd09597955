/*
 * Turns the scene's lists of concrete handlers into the interface lists that the simulation reads.
 * The three getters share BuildOnce, each with its own list and flag, and return references to
 * vectors the view owns.
 */
#include "game/location/buildings/LocationBuilderView.h"

#include "engine/scene/GameObject.h"
#include "game/location/buildings/UpgradeHandlers.h"
#include "game/location/buildings/VisibilityHandlers.h"

namespace game {
namespace {

template <class TInterface, class TScene>
const std::vector<TInterface*>& BuildOnce(const std::vector<TScene*>& scene, std::vector<TInterface*>& kept,
                                          bool& built) {
    // A flag, not an emptiness test, marks the work as done, so handlers added to the scene list
    // after the first read are not picked up. Null entries are dropped.
    if (!built) {
        for (TScene* handler : scene)
            if (handler) kept.push_back(handler);
        built = true;
    }
    return kept;
}

} // namespace

eng::Transform* LocationBuilderView::InfoRoot() const { return &transform(); }

const std::vector<IElementVisibilityHandler*>& LocationBuilderView::VisibilityHandlers() const {
    return BuildOnce(visibilityHandlers, _visibility, _visibilityBuilt);
}

const std::vector<IBuildUpgradeHandler*>& LocationBuilderView::UpgradeHandlers() const {
    return BuildOnce(upgradeHandlers, _upgrade, _upgradeBuilt);
}

const std::vector<IReadyForUpgradeHandler*>& LocationBuilderView::ReadyForUpgradeHandlers() const {
    return BuildOnce(readyForUpgradeHandlers, _ready, _readyBuilt);
}

} // namespace game
