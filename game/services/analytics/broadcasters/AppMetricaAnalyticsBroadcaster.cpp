/*
 * Passes reports to the metrics SDK and tells an optional listener about the events. Initialize
 * stores that listener, activates the SDK and ties its session to the pause signal. Each property
 * travels in a profile of its own. The static Activate is a separate path that works from saved
 * launch data and touches none of the object's state.
 */
#include "game/services/analytics/broadcasters/AppMetricaAnalyticsBroadcaster.h"

#include <exception>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "engine/rx/Sources.h"
#include "game/foundation/data/IDataManager.h"

namespace game {

AppMetricaAnalyticsBroadcaster::AppMetricaAnalyticsBroadcaster(std::shared_ptr<eng::sdk::IMetricsSdk> sdk)
    : _sdk(std::move(sdk)) {}

void AppMetricaAnalyticsBroadcaster::Initialize(std::shared_ptr<AppmetricaModuleConfig> config) {
    // The whole configuration is replaced, so an OnEventSend that came with an empty key is
    // dropped too.
    if (!config || config->APIKey.empty()) config = std::make_shared<AppmetricaModuleConfig>();
    _onSend = config->OnEventSend;
    // Connected before Activate, so an activation reported during that call is not missed.
    _activation =
        _sdk->OnActivation([this](const eng::sdk::MetricsConfig& activated) { Initialised(activated); });
    _sdk->SetLocationTracking(false);
    _sdk->Activate(eng::sdk::MetricsConfig{config->APIKey, false});
    _pause = eng::rx::OnApplicationPause().Subscribe([this](bool paused) {
        if (paused)
            _sdk->PauseSession();
        else
            _sdk->ResumeSession();
    });
}

void AppMetricaAnalyticsBroadcaster::SetProperty(std::string_view key, const eng::sdk::Value& property) {
    eng::sdk::UserProfile profile;
    // Integers and floats both become double attributes: an int32_t 3 is applied as 3.0.
    if (const auto* i = std::get_if<int32_t>(&property))
        profile.Apply({std::string(key), static_cast<double>(*i)});
    else if (const auto* f = std::get_if<float>(&property))
        profile.Apply({std::string(key), static_cast<double>(*f)});
    else if (const auto* b = std::get_if<bool>(&property))
        profile.Apply({std::string(key), *b});
    else if (eng::sdk::IsNull(property))
        profile.Apply({std::string(key), std::string("null")});
    else
        profile.Apply({std::string(key), eng::sdk::TextForm(property)});
    _sdk->ReportUserProfile(profile);
}

void AppMetricaAnalyticsBroadcaster::SendEvent(std::string_view key, const AnalyticsParams& properties) {
    try {
        const std::string json = eng::sdk::ToJsonText(properties ? *properties : eng::sdk::ValueMap{});
        _sdk->ReportEvent(key, json);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string(SendErrorPrefix) + e.what());
    }
    // Outside the try block, so the listener is told even when serialising or reporting threw.
    if (_onSend) _onSend(std::string(key), properties);
}

void AppMetricaAnalyticsBroadcaster::Activate(eng::sdk::IMetricsSdk& sdk, const AnalyticsSettings& settings,
                                              IDataManager& data) {
    // A missing key reads as 0, which counts as the first launch and activates with false; the 1
    // stored afterwards makes later launches activate with true.
    const bool isFirstLaunch = data.GetInt(FirstLaunchKey, 0) == 0;
    sdk.Activate(eng::sdk::MetricsConfig{settings.appMetricaApiKey, !isFirstLaunch});
    data.SetInt(FirstLaunchKey, 1, true);
}

} // namespace game
