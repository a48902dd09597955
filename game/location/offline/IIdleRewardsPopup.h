#pragma once
// What the offline-rewards flow needs of the idle-rewards popup (PopupType::OfflineReward): the
// popup shows the absence (IOfflineRewardCalculateService) and is filled with the estimate. The
// popup class implements this beside IPopup; the flow asks the popups controller for it.
#include <map>
#include <string>

#include "game/location/offline/IOfflineRewardCalculateService.h"

namespace game {

class IIdleRewardsPopup {
public:
    virtual ~IIdleRewardsPopup() = default;
    // Prepares the reward from every resource above 0.1 and fills the reward views.
    virtual void FillReward(const std::map<std::string, ResourceData>& rewards) = 0;
};

} // namespace game
