#pragma once
// Offered by the root of a loaded reward icon: fits the icon to its reward (its count, say).
#include "game/foundation/contracts/ReadyRewardInfo.h"

namespace game {

class IElementConfigurator {
public:
    virtual ~IElementConfigurator() = default;
    virtual void Initialize(const ReadyRewardInfo& element) = 0;
};

} // namespace game
