#pragma once
// The location's energy, which the merge boards spend. The energy system copies the current and
// maximum energy from the energy resource buffers every frame; generators record what they spend
// in the decrement buffer, which the energy system takes from those buffers and then resets.
// Energy given as a reward goes to the buffers, never here.
#include "engine/rx/ReactiveProperty.h"

namespace game {

class IEnergyProvider {
public:
    virtual ~IEnergyProvider() = default;
    // Both start at 0; a maximum of -1 means the location sets none.
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<float>& Value() const = 0;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<float>& MaxValue() const = 0;
    virtual void ApplyEnergy(float value) = 0;
    virtual void ApplyMaxEnergy(float value) = 0;
};

class IEnergyDecrementService {
public:
    virtual ~IEnergyDecrementService() = default;
    // Energy spent but not yet taken from the buffers; starts at 0.
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<float>& DecrementBuffer() const = 0;
    // Adds the absolute value of count (a cost may be given with either sign).
    virtual void Dec(int count) = 0;
    virtual void ResetDec() = 0;
};

} // namespace game
