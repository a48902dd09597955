#pragma once
// The player's premium currency: one float balance, watched by the gem counters, raised by rewards
// and lowered by purchases. Callers that spend check the balance first: there is no lower bound.
#include "engine/rx/ReactiveProperty.h"

namespace game {

class IGemService {
public:
    virtual ~IGemService() = default;
    // Subscribers get the current balance at once, then every change.
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<float>& Gems() const = 0;
    // Adds delta (negative to spend) and saves at once.
    virtual void AddGems(float delta) = 0;
};

} // namespace game
