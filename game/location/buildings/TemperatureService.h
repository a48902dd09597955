#pragma once
// The location's temperature in whole degrees, as the simulation publishes it; starts at 0.
#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/contracts/LocationServiceContracts.h"

namespace game {

class ITemperatureService {
public:
    virtual ~ITemperatureService() = default;
    [[nodiscard]] virtual const eng::rx::IReadOnlyReactiveProperty<int>& Temperature() const = 0;
};

class TemperatureService final : public ITemperatureService, public ITemperatureProvider {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& Temperature() const override {
        return _temperature;
    }
    void SetTemperature(int value) override { _temperature.SetValue(value); }

private:
    eng::rx::ReactiveProperty<int> _temperature{0};
};

} // namespace game
