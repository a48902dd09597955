#pragma once
// Designer-set ranges of values (camera distances, delays...) with interpolation and draws.
#include <algorithm>

namespace game {

template <typename T> class IMinMaxValue {
public:
    virtual ~IMinMaxValue() = default;
    [[nodiscard]] virtual T MinValue() const = 0;
    [[nodiscard]] virtual T MaxValue() const = 0;
};

template <typename T> class MinMaxValue : public IMinMaxValue<T> {
public:
    MinMaxValue() = default;
    MinMaxValue(T min, T max) : minValue(min), maxValue(max) {}
    [[nodiscard]] T MinValue() const override { return minValue; }
    [[nodiscard]] T MaxValue() const override { return maxValue; }

    T minValue{};
    T maxValue{};
};

// A probability range whose ends may be entered in either order.
class ProbabilityMinMaxValue : public IMinMaxValue<float> {
public:
    ProbabilityMinMaxValue() = default;
    ProbabilityMinMaxValue(float a, float b) : minValue(a), maxValue(b) {}
    [[nodiscard]] float MinValue() const override { return std::min(minValue, maxValue); }
    [[nodiscard]] float MaxValue() const override { return std::max(minValue, maxValue); }

    float minValue = 0;
    float maxValue = 0;
};

} // namespace game
