#include "game/colonists/requests/RequestServices.h"

#include <utility>

#include "engine/async/FrameWaits.h"
#include "engine/async/SuppressCancel.h"
#include "engine/core/TimeSpan.h"
#include "game/ecs/contexts/Contexts.h"

namespace game {

bool RequestThrottle::Pass(int64_t colonistId, eng::DateTime now) {
    const auto [entry, first] = requestTime.try_emplace(colonistId, eng::DateTime());
    if (!first) {
        const double elapsed = (now - entry->second).TotalSeconds();
        // A negative time (the clock was set back) counts as passed.
        if (elapsed >= 0 && elapsed < RequestDelayInSeconds) return false;
    }
    entry->second = now;
    return true;
}

FindBedToColonistService::FindBedToColonistService(std::shared_ptr<IEcsContext> ecsContext,
                                                   std::shared_ptr<const eng::Clock> clock)
    : _ecsContext(std::move(ecsContext)), _clock(std::move(clock)) {}

void FindBedToColonistService::FindBedToColonist(int64_t colonistId) {
    if (!_ecsContext || !_clock || !_throttle.Pass(colonistId, _clock->Now())) return;
    _ecsContext->Contexts().taskRequest.CreateEntity()->Add<AssignColonistByBed>(colonistId);
}

FindManufactureToColonistService::FindManufactureToColonistService(std::shared_ptr<IEcsContext> ecsContext,
                                                                   std::shared_ptr<const eng::Clock> clock)
    : _ecsContext(std::move(ecsContext)), _clock(std::move(clock)) {}

FindManufactureToColonistService::~FindManufactureToColonistService() { _cts.Cancel(); }

void FindManufactureToColonistService::FindManufacture(int64_t colonistId) {
    if (!_ecsContext || !_clock || !_throttle.Pass(colonistId, _clock->Now())) return;
    _ecsContext->Contexts().taskRequest.CreateEntity()->Add<AssignColonistByManufacture>(
        AssignColonistByManufacture::Data{colonistId});
}

void FindManufactureToColonistService::FindManufacture(int64_t colonistId, float delay) {
    eng::async::Forget(FindAfter(colonistId, delay, _cts.Token()));
}

eng::async::Task<> FindManufactureToColonistService::FindAfter(int64_t colonistId, float delay,
                                                               eng::async::CancellationToken token) {
    const bool waited =
        co_await eng::async::SuppressCancel(eng::async::Delay(delay, eng::TimeKind::Scaled, token));
    if (waited && !token.IsCancellationRequested()) FindManufacture(colonistId);
}

void FindManufactureToColonistService::Dispose() { _cts.Cancel(); }

} // namespace game
