/*
 * Sends app events to the social SDK, or queues them while it is not yet initialised. When the SDK
 * is already up, the constructor activates at once; otherwise its callback activates and replays
 * the queue in arrival order.
 */
#include "game/services/analytics/broadcasters/FacebookAnalyticsBroadcaster.h"

#include "engine/core/Log.h"

namespace game {

FacebookAnalyticsBroadcaster::FacebookAnalyticsBroadcaster(std::shared_ptr<eng::sdk::ISocialSdk> sdk)
    : _sdk(std::move(sdk)) {
    if (_sdk->IsInitialized()) {
        Activate();
        return;
    }
    // The weak_ptr expires with the broadcaster, so a late callback ends before it touches this.
    _sdk->Init([this, alive = std::weak_ptr<bool>(_alive)] {
        if (alive.lock()) InitCallback();
    });
}

void FacebookAnalyticsBroadcaster::Activate() {
    _sdk->ActivateApp();
    _sdk->SetAutoLogAppEventsEnabled(false);
    _workDone = true;
}

void FacebookAnalyticsBroadcaster::InitCallback() {
    if (!_sdk->IsInitialized()) {
        eng::Log::Error(InitFailedMessage);
        return;
    }
    // Activate sets _workDone and must come before the replay, or SendEvent would queue the same
    // events again.
    Activate();
    SendCachedEvents();
}

void FacebookAnalyticsBroadcaster::SendCachedEvents() {
    auto cached = std::move(_eventsCache);
    _eventsCache.clear();
    for (const auto& [key, properties] : cached)
        SendEvent(key, properties);
}

void FacebookAnalyticsBroadcaster::SendEvent(std::string_view key, const AnalyticsParams& properties) {
    if (!_workDone) {
        _eventsCache.emplace_back(std::string(key), properties);
        return;
    }
    _sdk->LogAppEvent(key, std::nullopt, properties ? *properties : eng::sdk::ValueMap{});
}

} // namespace game
