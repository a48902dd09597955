/*
 * Builds the set-up records that AnalyticsService::RegisterBroadcasters hands to the SDK wrappers,
 * combining the loaded keys with the fixed debug switch.
 */
#include "game/services/analytics/AnalyticsConstants.h"

#include "game/services/analytics/broadcasters/IAppsflyerListener.h"
#include "game/services/analytics/broadcasters/IFirebaseListener.h"

namespace game {

// Ties the literal 444 to the named bits: 4 + 8 + 16 + 32 + 128 + 256. Renumbering one of these
// members stops the build here instead of silently sending events elsewhere.
static_assert(AnalyticsConstants::ActualNetworks ==
              (AnalyticsNetwork::Firebase | AnalyticsNetwork::Amplitude | AnalyticsNetwork::Facebook |
               AnalyticsNetwork::Appsflyer | AnalyticsNetwork::Editor | AnalyticsNetwork::AppMetrica));

AmplitudeConfig AnalyticsConstants::GetAmplitudeConfig(const AnalyticsSettings& settings) {
    return AmplitudeConfig{settings.amplitudeKey, IsDebug, true};
}

AppsflyerConfig AnalyticsConstants::GetAppsflyerConfig(const AnalyticsSettings& settings) {
    return AppsflyerConfig{IsDebug, settings.appsflyerDevKey, std::string(), true, nullptr};
}

std::shared_ptr<IFirebaseListener> AnalyticsConstants::GetFirebaseListener() { return nullptr; }

std::shared_ptr<AppmetricaModuleConfig>
AnalyticsConstants::GetAppMetricaConfig(const AnalyticsSettings& settings) {
    auto config = std::make_shared<AppmetricaModuleConfig>();
    // OnEventSend stays empty, so code that calls it must test it first.
    config->APIKey = settings.appMetricaApiKey;
    return config;
}

} // namespace game
