/*
 * Connects the observable session number with the analytics service: Initialize subscribes, each
 * number starts a coroutine, and one cancellation source, shared by them all, ends those still
 * waiting when the object is destroyed.
 */
#pragma once
// Reports each session number as the property "session_number", two frames after it is set
// (the first one included).
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "game/services/analytics/IAnalyticsService.h"
#include "game/services/analytics/application/IApplicationSessionHandler.h"

namespace game {

class SessionEventHandler final {
public:
    using Inject = eng::di::Deps<IApplicationSessionHandler, IAnalyticsService>;
    SessionEventHandler(std::shared_ptr<IApplicationSessionHandler> sessionHandler,
                        std::shared_ptr<IAnalyticsService> analyticsService);
    ~SessionEventHandler();
    // Not copyable, because the subscription's callback holds the address of this object.
    SessionEventHandler(const SessionEventHandler&) = delete;
    SessionEventHandler& operator=(const SessionEventHandler&) = delete;

    void Initialize();

    static constexpr const char* SessionNumberProperty = "session_number";

private:
    eng::async::Task<> SendSessionNumber(int number, eng::async::CancellationToken token);

    std::shared_ptr<IApplicationSessionHandler> _sessionHandler;
    std::shared_ptr<IAnalyticsService> _analyticsService;
    eng::async::CancellationTokenSource _lifetime;
    // Declared after _lifetime and so destroyed before it: the callback takes its token from
    // _lifetime, which must outlast the subscription.
    eng::rx::Subscription _subscription;
};

} // namespace game
