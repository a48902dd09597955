#include "game/board/generators/EnergyProvider.h"

#include <cstdlib>

namespace game {

void EnergyProvider::Dec(int count) {
    // Widened first: the absolute value of the smallest int does not fit an int.
    const auto amount = static_cast<float>(std::llabs(static_cast<long long>(count)));
    _decrementBuffer.SetValue(_decrementBuffer.Value() + amount);
}

void EnergyProvider::Dispose() {
    _value.Dispose();
    _maxValue.Dispose();
}

} // namespace game
