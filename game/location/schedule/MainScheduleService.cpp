/*
 * Maps the in-game time to a phase of the configured day and publishes it. Each clock value runs
 * through the same lookup, which fetches the schedule lazily, so a schedule that arrives late is
 * picked up at a following clock value.
 */
#include "game/location/schedule/MainScheduleService.h"

#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace game {

namespace {

constexpr int MinutesPerDay = 1440;

} // namespace

MainScheduleService::MainScheduleService(std::shared_ptr<ILocationTimeService> locationTimeService,
                                         std::shared_ptr<IEcsContext> ecsContext)
    : _locationTimeService(std::move(locationTimeService)), _ecsContext(std::move(ecsContext)) {
    // Set before subscribing, so the property holds a computed phase whatever the clock does on
    // subscription.
    _currrentPhaseType.SetValue(GetCurrentPhaseType(_locationTimeService->Value().Value()));
    _locationTimeService->Value()
        .Subscribe(
            [this](const eng::DateTime& time) { _currrentPhaseType.SetValue(GetCurrentPhaseType(time)); })
        .AddTo(_disposable);
}

// The subscription captures this, so it must end before the object goes.
MainScheduleService::~MainScheduleService() { _disposable.Dispose(); }

void MainScheduleService::Dispose() { _disposable.Dispose(); }

const MainScheduleConfigSO* MainScheduleService::Schedule() {
    if (_mainScheduleConfigSO) return _mainScheduleConfigSO.get();
    if (!_ecsContext) return nullptr;
    const LocationEntity* location = LocationContextOf(_ecsContext->Contexts()).GetLocationEntity();
    // Nothing is cached on failure, so the next call looks again.
    if (!location || !location->Has<MainScheduleConfigComponent>()) return nullptr;
    _mainScheduleConfigSO = location->Get<MainScheduleConfigComponent>().Value;
    return _mainScheduleConfigSO.get();
}

float MainScheduleService::MinuteOfDay(const eng::DateTime& time) {
    // Minutes are dropped: 13:45 gives 780.
    return static_cast<float>(time.Hour() * 60);
}

MainSchedulePhaseTypes MainScheduleService::GetCurrentPhaseType(const eng::DateTime& time) {
    const MainScheduleConfigSO* schedule = Schedule();
    if (!schedule) return MainSchedulePhaseTypes::None;
    const float minute = MinuteOfDay(time);
    for (const MainSchedulePhaseConfig& phase : schedule->phases)
        if (phase.IsInRange(minute)) return phase.phase;
    return MainSchedulePhaseTypes::None;
}

int MainScheduleService::GetNextPhaseTime() {
    const MainScheduleConfigSO* schedule = Schedule();
    if (!schedule || schedule->phases.empty()) return 0;
    const float minute = MinuteOfDay(_locationTimeService->Value().Value());
    const std::vector<MainSchedulePhaseConfig>& phases = schedule->phases;
    // Stays 0 when no phase holds the minute, so the answer is then the start of the first phase.
    size_t next = 0;
    for (size_t i = 0; i < phases.size(); ++i) {
        if (!phases[i].IsInRange(minute)) continue;
        // Next means next in list order, and the last phase wraps to the first. With starts 360,
        // 720 and 1320, a minute in the second phase gives 1320 and one in the third gives 360.
        next = i + 1 < phases.size() ? i + 1 : 0;
        break;
    }
    const int start = phases[next].minuteStart;
    // Midnight is the end of this day, never minute 0.
    return start == 0 ? MinutesPerDay : start;
}

} // namespace game
