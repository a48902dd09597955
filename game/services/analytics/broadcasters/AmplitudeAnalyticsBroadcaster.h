#pragma once
// The product-analytics network: events with their maps unchanged, user properties typed by
// value, and a session that ends while the application is in the background.
#include <memory>
#include <string>
#include <string_view>

#include "engine/rx/Disposable.h"
#include "engine/sdk/IProductAnalyticsSdk.h"
#include "game/services/analytics/IAnalyticsBroadcaster.h"

namespace game {

class AmplitudeAnalyticsBroadcaster final : public IAnalyticsBroadcaster {
public:
    // Sets the client up and starts a session; needs a running App for the pause signal.
    AmplitudeAnalyticsBroadcaster(std::shared_ptr<eng::sdk::IProductAnalyticsSdk> sdk, std::string key,
                                  bool log, bool trackSessionEvents);

    void SetProperty(std::string_view key, const eng::sdk::Value& property) override;
    void SendEvent(std::string_view key, const AnalyticsParams& properties) override;

    // Offered to game code; nothing calls them yet.
    void AddProperty(std::string_view key, const eng::sdk::Value& value);
    void SessionStart();
    void SessionStop();

    static constexpr const char* ServerUrl = "https://api2.amplitude.com/2/httpapi";

private:
    std::shared_ptr<eng::sdk::IProductAnalyticsSdk> amplitudeApp;
    eng::rx::Subscription _pause;
};

} // namespace game
