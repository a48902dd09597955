#pragma once
// The social network: app events, held until the SDK has initialised. It sets no user
// properties. When the SDK fails to initialise, the failure is logged and the events stay held.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/sdk/ISocialSdk.h"
#include "game/services/analytics/IAnalyticsBroadcaster.h"

namespace game {

class FacebookAnalyticsBroadcaster final : public IAnalyticsBroadcaster {
public:
    explicit FacebookAnalyticsBroadcaster(std::shared_ptr<eng::sdk::ISocialSdk> sdk);

    void SetProperty(std::string_view, const eng::sdk::Value&) override {}
    void SendEvent(std::string_view key, const AnalyticsParams& properties) override;

    [[nodiscard]] bool IsReady() const { return _workDone; }

    static constexpr const char* InitFailedMessage = "Failed to Initialize the Facebook SDK";

private:
    void InitCallback();
    void Activate();
    void SendCachedEvents();

    std::shared_ptr<eng::sdk::ISocialSdk> _sdk;
    bool _workDone = false;
    std::vector<std::pair<std::string, AnalyticsParams>> _eventsCache;
    // The SDK's callback may come after this broadcaster is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace game
