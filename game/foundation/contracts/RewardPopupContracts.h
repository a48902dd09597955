#pragma once
// What the notified-elements queue needs of the popups it shows, each obtained from the popups
// controller under its popup type: the reward overlay (RewardFly), the new-star popup
// (NewStarNotifier) and the next-location popup (registered under DailyTaskCompleted). The player
// closes each; the queue waits for it.
#include <string>
#include <vector>

#include "game/foundation/contracts/ReadyRewardInfo.h"

namespace game {

// Marks the overlays that show gains (the reward overlay, the new-star popup); tutorials wait for
// them to hide.
class IRewardOverlayUI {
public:
    virtual ~IRewardOverlayUI() = default;
};

class IRewardFlyPopup : public IRewardOverlayUI {
public:
    // One element per reward, shown when the popup shows.
    virtual void Initialize(const std::vector<ReadyRewardInfo>& rewards) = 0;
};

class INewStarNotifierPopup : public IRewardOverlayUI {
public:
    // The star number just reached.
    virtual void Initialize(int starsCount) = 0;
};

class INextLocationPopup {
public:
    virtual ~INextLocationPopup() = default;
    // The location its load button moves to.
    virtual void SetNextLocationKey(std::string nextLocationKey) = 0;
};

} // namespace game
