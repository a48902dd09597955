#pragma once
// The time of the player's last activity (kept under "_last_online_time_", the same key for every
// location) and the production estimate of the visible manufacturers over a number of seconds.
#include <map>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/rx/ReactiveProperty.h"

namespace game {

// The net amount of one resource; negative when the manufacturers use more of it than they make.
struct ResourceData {
    float count = 0;
};

class IOfflineRewardCalculateService {
public:
    virtual ~IOfflineRewardCalculateService() = default;
    // The OfflineReward_1 switch.
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<bool>& FeatureAvailable() const = 0;
    // Minutes.
    [[nodiscard]] virtual float MaxOfflineDuration() const = 0;
    [[nodiscard]] virtual float MinOfflineDuration() const = 0;
    // Minutes from the last activity to now, never below 0.
    [[nodiscard]] virtual float CalculateOfflineTime(eng::DateTime now) const = 0;
    // The last recorded activity, universal time (the minimum date-time when none was recorded).
    [[nodiscard]] virtual eng::DateTime LastOfflineRewardsCheck() const = 0;
    // Resource key -> net amount the visible manufacturers make in that many seconds.
    [[nodiscard]] virtual std::map<std::string, ResourceData>
    CalculateReward(float durationSeconds) const = 0;
};

} // namespace game
