#pragma once
// The metrics network: events with their parameter map as JSON text, user properties as profile
// attributes typed by value, and a session paused while the application is in the background.
#include <memory>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/rx/Disposable.h"
#include "engine/sdk/IMetricsSdk.h"
#include "game/services/analytics/AnalyticsConstants.h"
#include "game/services/analytics/IAnalyticsBroadcaster.h"

namespace game {

class IDataManager;

class AppMetricaAnalyticsBroadcaster final : public IAnalyticsBroadcaster {
public:
    explicit AppMetricaAnalyticsBroadcaster(std::shared_ptr<eng::sdk::IMetricsSdk> sdk);

    // A null configuration, or one without a key, counts as an empty one. Needs a running App for
    // the pause signal.
    void Initialize(std::shared_ptr<AppmetricaModuleConfig> config);

    void SetProperty(std::string_view key, const eng::sdk::Value& property) override;
    void SendEvent(std::string_view key, const AnalyticsParams& properties) override;

    // Activates the SDK with the settings' key, as an update when this is not the first launch
    // ("AppMetrica_IsFirstLaunch", 0 until the first activation). Nothing in the game calls it.
    static void Activate(eng::sdk::IMetricsSdk& sdk, const AnalyticsSettings& settings, IDataManager& data);

    static constexpr const char* SendErrorPrefix = "[AppMetricaAnalytics] Send analytics error: ";
    static constexpr const char* FirstLaunchKey = "AppMetrica_IsFirstLaunch";

private:
    void Initialised(const eng::sdk::MetricsConfig&) {}

    std::shared_ptr<eng::sdk::IMetricsSdk> _sdk;
    decltype(AppmetricaModuleConfig::OnEventSend) _onSend;
    eng::Connection _activation;
    eng::rx::Subscription _pause;
};

} // namespace game
