#pragma once
// The run-time reward of a task: what the task gives when it is completed.
#include <string>
#include <utility>

#include "game/foundation/contracts/RewardType.h"

namespace game {

class RewardDto {
public:
    RewardDto(std::string name, RewardType type, std::string viewGUID, std::string totalCount)
        : Name(std::move(name)), Type(type), ViewGUID(std::move(viewGUID)), TotalCount(std::move(totalCount)) {}

    std::string Name;       // the reward key; for a resource, the resource key
    RewardType Type;        // Resource or None when read from configuration
    std::string ViewGUID;   // may be empty
    std::string TotalCount; // a number or an expression, passed on as written
};

} // namespace game
