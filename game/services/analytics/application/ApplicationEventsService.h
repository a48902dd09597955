#pragma once
// Creates the launch, session and play-time handlers with its container, in this order: total
// play time, session play time, session property (initialised), launch; then, at the end of this
// frame and again at the end of the next one, starts the analytics service. The handlers live as
// long as this service.
#include <memory>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "game/foundation/contracts/IApplicationEventsService.h"
#include "game/services/analytics/IAnalyticsService.h"
#include "game/services/analytics/application/IApplicationTimeSendable.h"

namespace eng::di {
class Container;
}

namespace game {

class ApplicationEventsService final : public IApplicationEventsService {
public:
    using Inject = eng::di::Deps<IAnalyticsService, IApplicationTimeSendable>;
    // container: where the handlers are created (the one this service is bound in).
    ApplicationEventsService(std::shared_ptr<IAnalyticsService> analyticsService,
                             std::shared_ptr<IApplicationTimeSendable> ticker, eng::di::Container* container);
    ~ApplicationEventsService() override;
    ApplicationEventsService(const ApplicationEventsService&) = delete;
    ApplicationEventsService& operator=(const ApplicationEventsService&) = delete;

    // Once; a second call is a warning line and does nothing.
    void StartService() override;

private:
    eng::async::Task<> StartAnalytics(eng::async::CancellationToken token);

    std::shared_ptr<IAnalyticsService> _analyticsService;
    std::shared_ptr<IApplicationTimeSendable> _ticker;
    eng::di::Container* _container;
    std::vector<std::shared_ptr<void>> _handlers;
    bool _started = false;
    eng::async::CancellationTokenSource _lifetime;
};

} // namespace game
