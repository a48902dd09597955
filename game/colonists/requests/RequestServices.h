#pragma once
// The senders of a colonist's bed and work place requests: each files a task request (the
// task-request feature answers it) at most once every RequestDelayInSeconds per colonist, in game
// time. The first call for a colonist always files. The states that ask do so on game time (every
// second, every 3 seconds), so the throttle counts the same time: on the device's clock a frame
// loop that outruns it (a fast machine, a scripted run of fixed frames) would drop nearly every
// request, and a colonist would wait in the shelter for minutes of play.
#include <cstdint>
#include <map>
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/App.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "game/ecs/context/IEcsContext.h"

namespace game {

class IFindBedToColonistService {
public:
    virtual ~IFindBedToColonistService() = default;
    virtual void FindBedToColonist(int64_t colonistId) = 0;
};

class IFindManufactureToColonistService {
public:
    virtual ~IFindManufactureToColonistService() = default;
    virtual void FindManufacture(int64_t colonistId) = 0;
    // After delay seconds of game time (unless the service is disposed first); returns at once.
    virtual void FindManufacture(int64_t colonistId, float delay) = 0;
};

// The per-colonist throttle of both services.
class RequestThrottle {
public:
    static constexpr double RequestDelayInSeconds = 3.0;

    // True (and the time kept) when a request may be filed now, at game time `now` in seconds.
    [[nodiscard]] bool Pass(int64_t colonistId, double now);

private:
    std::map<int64_t, double> requestTime;
};

class FindBedToColonistService final : public IFindBedToColonistService {
public:
    using Inject = eng::di::Deps<IEcsContext>;
    FindBedToColonistService(std::shared_ptr<IEcsContext> ecsContext,
                             std::shared_ptr<const eng::FrameTime> frameTime);

    void FindBedToColonist(int64_t colonistId) override;

private:
    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<const eng::FrameTime> _frameTime;
    RequestThrottle _throttle;
};

class FindManufactureToColonistService final : public IFindManufactureToColonistService,
                                               public eng::rx::IDisposable {
public:
    using Inject = eng::di::Deps<IEcsContext>;
    FindManufactureToColonistService(std::shared_ptr<IEcsContext> ecsContext,
                                     std::shared_ptr<const eng::FrameTime> frameTime);
    ~FindManufactureToColonistService() override;

    void FindManufacture(int64_t colonistId) override;
    void FindManufacture(int64_t colonistId, float delay) override;
    void Dispose() override;

private:
    eng::async::Task<> FindAfter(int64_t colonistId, float delay, eng::async::CancellationToken token);

    std::shared_ptr<IEcsContext> _ecsContext;
    std::shared_ptr<const eng::FrameTime> _frameTime;
    RequestThrottle _throttle;
    eng::async::CancellationTokenSource _cts;
};

} // namespace game
