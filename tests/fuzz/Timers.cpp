// The generator timers' saved text ("Location_Timer_" + location id): read as the timer service
// reads it, then every timer caught up with the time passed.
#include "engine/core/Clock.h"
#include "engine/json/Serializer.h"
#include "game/board/generators/TimerHelper.h"
#include "game/board/generators/TimerModel.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::fuzz::QuietLog();
    auto read = eng::json::Deserialize<game::TimerSaveModel>(game::fuzz::Text(data, size));
    if (!read) return 0;
    const game::GeneratorModel generator{5, 60};
    const game::TimerHelper helper(std::make_shared<eng::ManualClock>());
    for (game::TimerModel& model : read.Value().Timers) {
        const auto timer = helper.RestoreTimer(generator, model);
        helper.IncreaseCapacity(*timer, model, 1);
    }
    (void)eng::json::Serialize(read.Value());
    return 0;
}
