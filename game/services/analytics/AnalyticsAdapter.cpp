/*
 * Forwards events to the analytics service, splitting each one into its name and parameters; the
 * overload without a network supplies the ActualNetworks mask and then takes the same path.
 */
#include "game/services/analytics/AnalyticsAdapter.h"

#include "game/services/analytics/AnalyticsConstants.h"

namespace game {

AnalyticsAdapter::AnalyticsAdapter(std::shared_ptr<IAnalyticsService> analyticsService)
    : _analyticsService(std::move(analyticsService)) {}

void AnalyticsAdapter::SendEvent(const EventBase& eventBase) {
    SendEvent(AnalyticsConstants::ActualNetworks, eventBase);
}

void AnalyticsAdapter::SendEvent(AnalyticsNetwork network, const EventBase& eventBase) {
    _analyticsService->SendEvent(network, eventBase.Name(), eventBase.Params);
}

} // namespace game
