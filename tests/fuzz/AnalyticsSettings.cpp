// settings.json of the data folder, read as the game reads it at start.
#include "game/services/analytics/AnalyticsSettings.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::fuzz::QuietLog();
    const game::AnalyticsSettings settings =
        game::AnalyticsSettings::FromJsonText(game::fuzz::Text(data, size), "fuzz");
    (void)settings;
    return 0;
}
