#pragma once
// The analytics configuration: the networks the game's events go to and the SDKs' set-up records.
// The SDK keys are not constants of the code: they come from AnalyticsSettings.
#include <functional>
#include <memory>
#include <string>

#include "game/services/analytics/AnalyticsNetwork.h"
#include "game/services/analytics/AnalyticsSettings.h"
#include "game/services/analytics/EventBase.h"

namespace game {

class IAppsflyerListener;
class IFirebaseListener;

struct AmplitudeConfig {
    std::string Key;
    bool Log = false;
    bool TrackSessionEvents = true;
};

struct AppsflyerConfig {
    bool IsDebug = false;
    std::string DevKey;
    std::string AppId;
    bool GetConversionData = true;
    std::shared_ptr<IAppsflyerListener> AppsflyerListener;
};

struct AppmetricaModuleConfig {
    std::string APIKey;
    // Called after each event is reported (or failed to be), with its name and parameters.
    std::function<void(const std::string& name, const AnalyticsParams& parameters)> OnEventSend;
};

class AnalyticsConstants {
public:
    // Every network but D2D: 4 + 8 + 16 + 32 + 128 + 256.
    static constexpr AnalyticsNetwork ActualNetworks = static_cast<AnalyticsNetwork>(444);
    // SDK logging and debug modes; off in the shipped game.
    static constexpr bool IsDebug = false;

    [[nodiscard]] static AmplitudeConfig GetAmplitudeConfig(const AnalyticsSettings& settings);
    [[nodiscard]] static AppsflyerConfig GetAppsflyerConfig(const AnalyticsSettings& settings);
    // None is configured.
    [[nodiscard]] static std::shared_ptr<IFirebaseListener> GetFirebaseListener();
    [[nodiscard]] static std::shared_ptr<AppmetricaModuleConfig>
    GetAppMetricaConfig(const AnalyticsSettings& settings);
};

} // namespace game
