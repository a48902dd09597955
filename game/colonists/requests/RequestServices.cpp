/*
 * Turns a call for a colonist into a task request entity once the service's throttle lets the id
 * through. Each service owns its throttle, so a bed request does not hold up a work place request
 * of the same colonist. The delayed form waits first and then takes the same way, so the throttle
 * is asked when the wait ends, not when the call is made.
 */
#include "game/colonists/requests/RequestServices.h"

#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/core/TimeSpan.h"
#include "game/ecs/contexts/Contexts.h"

namespace game {

namespace {
// Frame deltas do not sum exactly: 30 frames of 0.1 s fall short of 3 s by a rounding error.
constexpr double TimeTolerance = 1e-9;
} // namespace

bool RequestThrottle::Pass(int64_t colonistId, double now) {
    const auto [entry, first] = requestTime.try_emplace(colonistId, now);
    // A refused call leaves the kept time alone. After a request at 10.0, a call at 12.9 is
    // refused and one at 13.0 passes, and the next count starts from 13.0.
    if (!first && now - entry->second + TimeTolerance < RequestDelayInSeconds) return false;
    entry->second = now;
    return true;
}

FindBedToColonistService::FindBedToColonistService(std::shared_ptr<IEcsContext> ecsContext,
                                                   std::shared_ptr<const eng::FrameTime> frameTime)
    : _ecsContext(std::move(ecsContext)), _frameTime(std::move(frameTime)) {}

void FindBedToColonistService::FindBedToColonist(int64_t colonistId) {
    // Pass stands last because it records the time: a call that cannot file must not use up the
    // colonist's turn.
    if (!_ecsContext || !_frameTime || !_throttle.Pass(colonistId, _frameTime->time)) return;
    _ecsContext->Contexts().taskRequest.CreateEntity()->Add<AssignColonistByBed>(colonistId);
}

FindManufactureToColonistService::FindManufactureToColonistService(
    std::shared_ptr<IEcsContext> ecsContext, std::shared_ptr<const eng::FrameTime> frameTime)
    : _ecsContext(std::move(ecsContext)), _frameTime(std::move(frameTime)) {}

FindManufactureToColonistService::~FindManufactureToColonistService() { _cts.Cancel(); }

void FindManufactureToColonistService::FindManufacture(int64_t colonistId) {
    if (!_ecsContext || !_frameTime || !_throttle.Pass(colonistId, _frameTime->time)) return;
    _ecsContext->Contexts().taskRequest.CreateEntity()->Add<AssignColonistByManufacture>(
        AssignColonistByManufacture::Data{colonistId});
}

void FindManufactureToColonistService::FindManufacture(int64_t colonistId, float delay) {
    eng::async::Forget(FindAfter(colonistId, delay, _cts.Token()));
}

eng::async::Task<> FindManufactureToColonistService::FindAfter(int64_t colonistId, float delay,
                                                               eng::async::CancellationToken token) {
    // A cancelled wait comes back as false and not as an exception. The token is the coroutine's
    // own copy, so the service is touched only after the check below has shown that it was not
    // cancelled.
    const bool waited =
        co_await eng::async::SuppressCancel(eng::async::Delay(delay, eng::TimeKind::Scaled, token));
    if (waited && !token.IsCancellationRequested()) FindManufacture(colonistId);
}

void FindManufactureToColonistService::Dispose() { _cts.Cancel(); }

} // namespace game
