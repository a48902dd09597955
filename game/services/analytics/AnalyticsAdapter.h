/*
 * Declares the adapter between game code, which reports whole event objects, and the analytics
 * service, which takes a mask, a key and parameters; it shares ownership of the service and holds
 * no other state.
 */
#pragma once
#include <memory>

#include "engine/di/Deps.h"
#include "game/services/analytics/IAnalyticsAdapter.h"
#include "game/services/analytics/IAnalyticsService.h"

namespace game {

class AnalyticsAdapter final : public IAnalyticsAdapter {
public:
    using Inject = eng::di::Deps<IAnalyticsService>;
    explicit AnalyticsAdapter(std::shared_ptr<IAnalyticsService> analyticsService);

    // To AnalyticsConstants::ActualNetworks (444).
    void SendEvent(const EventBase& eventBase) override;
    void SendEvent(AnalyticsNetwork network, const EventBase& eventBase) override;

private:
    std::shared_ptr<IAnalyticsService> _analyticsService;
};

} // namespace game
