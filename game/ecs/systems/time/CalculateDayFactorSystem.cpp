/*
 * Turns each lit location's clock into the fraction of the day that has passed, leaving the date
 * out of it.
 */
#include "game/ecs/systems/time/CalculateDayFactorSystem.h"

#include "engine/core/TimeSpan.h"
#include "game/ecs/contexts/ContextOf.h"
#include "game/ecs/contexts/LocationContext.h"

namespace game {

CalculateDayFactorSystem::CalculateDayFactorSystem(Contexts& contexts)
    : _locations(LocationContextOf(contexts).GetGroup(LocationMatcher::AllOf(
          {LocationComponentsLookup::CurrentTime, LocationComponentsLookup::LocationLightsProvider,
           LocationComponentsLookup::LocationLightConfigs}))) {}

void CalculateDayFactorSystem::Execute() {
    _locations.GetEntities(Buffer);
    for (LocationEntity* location : Buffer) {
        const eng::TimeSpan sinceMidnight = location->Get<CurrentTimeComponent>().Value.TimeOfDay();
        // The ticks are widened to double before the division so that part hours survive: 06:30
        // gives 6.5 hours and a factor of about 0.271, and 18:00 gives 0.75.
        const double hours = static_cast<double>(sinceMidnight.Ticks()) / eng::TimeSpan::TicksPerHour;
        location->Replace<LocationFactorComponent>(static_cast<float>(hours / 24.0));
    }
}

} // namespace game
