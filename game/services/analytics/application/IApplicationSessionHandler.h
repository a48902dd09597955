#pragma once
// The number of the current session: a subscriber gets the current number at once, then each new
// session's.
#include "engine/rx/ReactiveProperty.h"

namespace game {

class IApplicationSessionHandler {
public:
    virtual ~IApplicationSessionHandler() = default;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<int>& SessionNumber() const = 0;
};

} // namespace game
