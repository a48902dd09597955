/*
 * Moves each ticking location's clock forward by the frame's length, scaled so that DayDuration
 * real seconds make 24 in-game hours. Execute reads the delta once, applies it to each location in
 * the group, and writes the result to CurrentTimeComponent before passing it to the time service.
 * Construct has to supply the delta provider first, since without one the clock stands still.
 */
#include "game/ecs/systems/time/TickDayTimeSystem.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"

namespace game {

namespace {

constexpr double MillisecondsPerHour = 3'600'000.0;

} // namespace

TickDayTimeSystem::TickDayTimeSystem(Contexts& contexts)
    : _locations(LocationContextOf(contexts).GetGroup(LocationMatcher::AllOf(
          {LocationComponentsLookup::CurrentTime, LocationComponentsLookup::DayDuration,
           LocationComponentsLookup::TickTime}))) {}

void TickDayTimeSystem::Construct(std::shared_ptr<IDeltaTimeProvider> deltaTime,
                                  std::shared_ptr<ILocationTimeService> locationTimeService) {
    _deltaTime = std::move(deltaTime);
    _locationTimeService = std::move(locationTimeService);
}

void TickDayTimeSystem::Execute() {
    // A missing provider counts as a delta of 0, which the next line treats like a pause.
    const float dt = _deltaTime ? _deltaTime->DeltaTime() : 0.0f;
    if (dt <= 0) return;
    _locations.GetEntities(Buffer);
    for (LocationEntity* location : Buffer) {
        // Single precision as the day length is kept; widened only for the milliseconds.
        const float hours = dt / location->Get<DayDurationComponent>().Seconds * 24.0f;
        // A frame of 0.016 s in a day of 600 s gives about 0.00064 hours, which is 2304
        // milliseconds.
        const int64_t milliseconds = std::llround(static_cast<double>(hours) * MillisecondsPerHour);
        const eng::DateTime time = location->Get<CurrentTimeComponent>().Value +
                                   eng::TimeSpan(milliseconds * eng::TimeSpan::TicksPerMillisecond);
        location->Replace<CurrentTimeComponent>(time);
        if (_locationTimeService) _locationTimeService->SetValue(time);
    }
}

} // namespace game
