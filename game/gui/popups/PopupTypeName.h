#pragma once
// The name of a popup type as the code writes it ("RewardFly"), for log lines.
#include <string>

#include "game/foundation/contracts/IPopup.h"

namespace game {

[[nodiscard]] std::string PopupTypeName(PopupType type);

} // namespace game
