/*
 * Queues events until the SDK counts as configured, then replays them in arrival order and sends
 * later ones straight through. The _workDone flag picks the path in SendEvent; it turns true once
 * and stays so.
 */
#include "game/services/analytics/broadcasters/AppsFlyerAnalyticsBroadcaster.h"

namespace game {

AppsFlyerAnalyticsBroadcaster::AppsFlyerAnalyticsBroadcaster(
    std::shared_ptr<eng::sdk::IAttributionSdk> sdk,
    std::shared_ptr<eng::rx::IReadOnlyReactiveProperty<bool>> isConfigured)
    : _sdk(std::move(sdk)) {
    if (!isConfigured) return;
    _configured = isConfigured->Subscribe([this](bool configured) {
        if (configured && !_workDone) OnConfigured();
    });
}

void AppsFlyerAnalyticsBroadcaster::OnConfigured() {
    // Set before the replay, because SendEvent would otherwise put each event back into the queue.
    _workDone = true;
    auto cached = std::move(eventsCache);
    eventsCache.clear();
    for (const auto& [key, properties] : cached)
        SendEvent(key, properties);
}

eng::sdk::TextMap AppsFlyerAnalyticsBroadcaster::ToTextMap(const eng::sdk::ValueMap& properties) {
    eng::sdk::TextMap out;
    out.reserve(properties.Size());
    for (const auto& [key, value] : properties)
        out.emplace_back(key, eng::sdk::TextForm(value));
    return out;
}

void AppsFlyerAnalyticsBroadcaster::SendEvent(std::string_view key, const AnalyticsParams& properties) {
    if (!_workDone) {
        // The key is copied because the text behind a string_view may not outlive the call.
        eventsCache.emplace_back(std::string(key), properties);
        return;
    }
    _sdk->SendEvent(key, properties ? ToTextMap(*properties) : eng::sdk::TextMap{});
}

} // namespace game
