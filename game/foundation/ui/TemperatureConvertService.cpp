/*
 * Turns Celsius values into the player's unit and into display text, and keeps the chosen unit in
 * the data manager. Initialize has to run first: until then the unit is None, so Convert returns
 * its input and Format adds no suffix. Both read the unit at each call, so a change takes effect
 * on the next one.
 */
#include "game/foundation/ui/TemperatureConvertService.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/Device.h"

namespace game {

TemperatureConvertService::TemperatureConvertService(std::shared_ptr<IDataManager> dataManager)
    : _dataManager(std::move(dataManager)) {}

void TemperatureConvertService::Initialize() {
    _unit.SetValue(static_cast<CurrentTemperature>(_dataManager->GetInt(Key, 0)));
    // Subscribed before the culture pick below, so that the pick is stored as well.
    _unit.Subscribe([this](CurrentTemperature unit) { _dataManager->SetInt(Key, static_cast<int>(unit)); })
        .AddTo(_disposables);
    if (_unit.Value() == CurrentTemperature::None)
        _unit.SetValue(UsesFahrenheit(eng::Device::CultureName()) ? CurrentTemperature::Fahrenheit
                                                                  : CurrentTemperature::Celsius);
}

bool TemperatureConvertService::UsesFahrenheit(const std::string& cultureName) {
    static constexpr std::array<std::string_view, 5> cultures = {"en-US", "en-BS", "en-BZ", "en-KY", "en-PW"};
    for (const auto c : cultures)
        if (c == cultureName) return true;
    return false;
}

float TemperatureConvertService::Convert(float celsius) const {
    return _unit.Value() == CurrentTemperature::Fahrenheit ? C2F(celsius) : celsius;
}

// Takes Celsius and converts it itself, so a value already passed through Convert would be
// converted twice. With Fahrenheit chosen, 100 becomes "212 °F".
std::string TemperatureConvertService::Format(float temperature) const {
    const char* unit = "";
    switch (_unit.Value()) {
    case CurrentTemperature::Celsius:
        unit = " °C";
        break;
    case CurrentTemperature::Fahrenheit:
        unit = " °F";
        break;
    default:
        break;
    }
    // The shortest text of the float itself ("21.2"), not of its widened double. The interface shows
    // it every frame, so it is written straight, without a pattern to read.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, Convert(temperature));
    // to_chars writes no terminating zero, so the text's end has to come from written.ptr.
    return std::string(text, written.ptr) + unit;
}

} // namespace game
