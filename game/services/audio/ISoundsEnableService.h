#pragma once
// The player's sound and music switches: readers subscribe, the settings popup sets them.
#include "engine/rx/ReactiveProperty.h"

namespace game {

class ISoundsEnableService {
public:
    virtual ~ISoundsEnableService() = default;
    [[nodiscard]] virtual eng::rx::ReactiveProperty<bool>& IsSoundsEnabled() = 0;
    [[nodiscard]] virtual eng::rx::ReactiveProperty<bool>& IsMusicEnabled() = 0;
};

} // namespace game
