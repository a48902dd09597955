#pragma once
// The unit the player sees temperatures in. The simulation works in degrees Celsius.
#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "engine/di/Roles.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "game/foundation/data/IDataManager.h"

namespace game {

enum class CurrentTemperature { None = 0, Celsius = 1, Fahrenheit = 2 };

class ITemperatureConfigService {
public:
    virtual ~ITemperatureConfigService() = default;
    [[nodiscard]] virtual eng::rx::ReactiveProperty<CurrentTemperature>& CurrentTemperatureType() = 0;
};

class ITemperatureConvertService {
public:
    virtual ~ITemperatureConvertService() = default;
    // Into the chosen unit.
    [[nodiscard]] virtual float Convert(float celsius) const = 0;
    [[nodiscard]] virtual float C2F(float c) const = 0;
    [[nodiscard]] virtual float F2C(float f) const = 0;
    // "21 °C" / "70 °F" / "21" when no unit is chosen.
    [[nodiscard]] virtual std::string Format(float temperature) const = 0;
};

class TemperatureConvertService final : public ITemperatureConfigService,
                                        public ITemperatureConvertService,
                                        public eng::di::IInitializable {
public:
    using Inject = eng::di::Deps<IDataManager>;
    static constexpr const char* Key = "_temperature_config_";
    static constexpr CurrentTemperature Default = CurrentTemperature::Celsius;

    explicit TemperatureConvertService(std::shared_ptr<IDataManager> dataManager);

    // Reads the stored unit, keeps it stored on every change and, on the first run, picks the unit
    // from the device's culture.
    void Initialize() override;

    [[nodiscard]] eng::rx::ReactiveProperty<CurrentTemperature>& CurrentTemperatureType() override {
        return _unit;
    }
    [[nodiscard]] float Convert(float celsius) const override;
    [[nodiscard]] float C2F(float c) const override { return c * 9 / 5 + 32; }
    [[nodiscard]] float F2C(float f) const override { return (f - 32) * 5 / 9; }
    [[nodiscard]] std::string Format(float temperature) const override;

    // Cultures whose people read temperatures in Fahrenheit.
    [[nodiscard]] static bool UsesFahrenheit(const std::string& cultureName);

private:
    std::shared_ptr<IDataManager> _dataManager;
    eng::rx::ReactiveProperty<CurrentTemperature> _unit{CurrentTemperature::None};
    eng::rx::CompositeDisposable _disposables;
};

} // namespace game
