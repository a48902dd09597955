/*
 * Checks how the temperature unit is chosen, stored and used for text. On initialization a stored
 * unit wins; without one the culture decides and the choice is written to storage. Later changes
 * of the unit are stored as well and take effect at the next formatting.
 */
#include <gtest/gtest.h>

#include "engine/core/Device.h"
#include "engine/storage/MemoryStorage.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/ui/TemperatureConvertService.h"

using namespace game;

namespace {

// The culture is a setting of the whole process, so the destructor puts the old one back even when
// a test returns early.
class CultureScope {
public:
    explicit CultureScope(std::string culture) : _previous(eng::Device::CultureName()) {
        eng::Device::SetCultureName(std::move(culture));
    }
    ~CultureScope() { eng::Device::SetCultureName(_previous); }

private:
    std::string _previous;
};

} // namespace

TEST(TemperatureConvertServiceTest, TheFirstRunPicksTheUnitFromTheCultureAndAStoredUnitStays) {
    struct Case {
        const char* culture;
        std::optional<int> stored;
        int expected;
    };
    // 1 is Celsius and 2 is Fahrenheit. The last two rows store the unit their culture would not
    // suggest.
    for (const Case& c : {Case{"en-US", std::nullopt, 2}, Case{"en-GB", std::nullopt, 1},
                          Case{"en-KY", std::nullopt, 2}, Case{"en-US", 1, 1}, Case{"de-DE", 2, 2}}) {
        CultureScope culture(c.culture);
        auto storage = std::make_shared<eng::MemoryStorage>();
        // The unit must be in storage before Initialize, which makes the choice.
        if (c.stored) storage->SetInt(TemperatureConvertService::Key, *c.stored);
        TemperatureConvertService service(std::make_shared<DataManager>(storage));
        service.Initialize();
        EXPECT_EQ(static_cast<int>(service.CurrentTemperatureType().Value()), c.expected) << c.culture;
        EXPECT_EQ(storage->GetInt(TemperatureConvertService::Key), c.expected) << c.culture;
    }
}

TEST(TemperatureConvertServiceTest, ConvertsAndFormatsInTheChosenUnit) {
    CultureScope culture("en-GB");
    auto storage = std::make_shared<eng::MemoryStorage>();
    TemperatureConvertService service(std::make_shared<DataManager>(storage));
    service.Initialize();
    EXPECT_EQ(service.Format(-12), "-12 °C");
    service.CurrentTemperatureType().SetValue(CurrentTemperature::Fahrenheit);
    EXPECT_EQ(storage->GetInt(TemperatureConvertService::Key), 2);
    EXPECT_EQ(service.Format(0), "32 °F");
    // 100 * 9 / 5 + 32 = 212, and F2C undoes it.
    EXPECT_FLOAT_EQ(service.Convert(100), 212);
    EXPECT_FLOAT_EQ(service.F2C(212), 100);
    service.CurrentTemperatureType().SetValue(CurrentTemperature::None);
    // With no unit chosen, the number is neither converted nor given a sign.
    EXPECT_EQ(service.Format(5), "5");
    // A float's own shortest text, not that of its widened double.
    EXPECT_EQ(service.Format(21.2f), "21.2");
    // The unit was stored several times by now, yet none of these writes forced a flush.
    EXPECT_EQ(storage->FlushCount(), 0u);
}
