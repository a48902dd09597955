#pragma once
// Sets the attribution SDK up and receives its conversion data. It lives on the scene object
// "AppsflyerConfigurator", which survives scene changes; IsConfigured turns true once the SDK has
// been initialised and started.
#include <memory>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/sdk/IAttributionSdk.h"
#include "game/services/analytics/AnalyticsConstants.h"

namespace game {

class AppsflyerConfigureHandler final : public eng::Component {
public:
    // Creates the object and the handler, stores the configuration and runs Initialize. Without a
    // scene manager it writes an error line and returns null.
    static AppsflyerConfigureHandler* Instance(std::shared_ptr<eng::sdk::IAttributionSdk> sdk,
                                               AppsflyerConfig config);

    [[nodiscard]] std::shared_ptr<eng::rx::IReadOnlyReactiveProperty<bool>> IsConfigured() const {
        return _isConfigured.ToReadOnly();
    }

    void Initialize();

    // The SDK's conversion-data callbacks.
    void OnConversionDataSuccess(std::string_view conversionData);
    void OnConversionDataFail(std::string_view error);
    void OnAppOpenAttribution(std::string_view attributionData);
    void OnAppOpenAttributionFailure(std::string_view error);
    void DidFinishValidateReceipt(std::string_view result);
    void DidFinishValidateReceiptWithError(std::string_view error);

    static constexpr const char* ObjectName = "AppsflyerConfigurator";

protected:
    void OnDestroy() override;

private:
    class Receiver;

    void InitSDK();
    void StartSDK();

    std::shared_ptr<eng::sdk::IAttributionSdk> _sdk;
    eng::rx::ReactiveProperty<bool> _isConfigured{false};
    std::shared_ptr<IAppsflyerListener> _appsflyerListener;
    AppsflyerConfig _config;
    // What the SDK holds (weakly) as receiver of conversion data; it forwards here while the
    // handler lives.
    std::shared_ptr<Receiver> _receiver;
    eng::Connection _requestResponse;
    eng::Connection _inAppResponse;
};

} // namespace game
