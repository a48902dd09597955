/*
 * Keeps an energy value, its maximum and a running sum of decrements as three separate reactive
 * values, with no clamping between them. Dec adds to the sum without touching the energy, which
 * changes only through ApplyEnergy; ResetDec starts the sum again from 0.
 */
#pragma once
#include "engine/rx/Disposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/contracts/IEnergyProvider.h"

namespace game {

class EnergyProvider final : public IEnergyProvider,
                             public IEnergyDecrementService,
                             public eng::rx::IDisposable {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& Value() const override { return _value; }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& MaxValue() const override {
        return _maxValue;
    }
    void ApplyEnergy(float value) override { _value.SetValue(value); }
    void ApplyMaxEnergy(float value) override { _maxValue.SetValue(value); }

    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& DecrementBuffer() const override {
        return _decrementBuffer;
    }
    // Adds the size of count whatever its sign: after ResetDec, Dec(3) and then Dec(-2) leave the
    // buffer at 5.
    void Dec(int count) override;
    void ResetDec() override { _decrementBuffer.SetValue(0); }

    // Completes the watchers of the energy and its maximum.
    void Dispose() override;

private:
    eng::rx::ReactiveProperty<float> _value{0};
    eng::rx::ReactiveProperty<float> _maxValue{0};
    eng::rx::ReactiveProperty<float> _decrementBuffer{0};
};

} // namespace game
