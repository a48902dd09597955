#pragma once
// The run-time reward of a task: what the task gives when it is completed.
#include <string>
#include <utility>

#include "game/foundation/contracts/RewardElementDTO.h"
#include "game/foundation/contracts/RewardType.h"

namespace game {

class RewardDto {
public:
    RewardDto(std::string name, RewardType type, std::string viewGUID, std::string totalCount)
        : Name(std::move(name)), Type(type), ViewGUID(std::move(viewGUID)),
          TotalCount(std::move(totalCount)) {}

    // The reward as the reward handler takes it: key, count as written, and the view (when there is
    // one) as the payload {"view" : "<guid>"}.
    [[nodiscard]] RewardElementDTO ToRewardElementDTO() const {
        const bool blank = ViewGUID.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
        return RewardElementDTO{Name, blank ? std::string() : "{\"view\" : \"" + ViewGUID + "\"}",
                                TotalCount};
    }

    std::string Name;       // the reward key; for a resource, the resource key
    RewardType Type;        // Resource or None when read from configuration
    std::string ViewGUID;   // may be empty
    std::string TotalCount; // a number or an expression, passed on as written
};

} // namespace game
