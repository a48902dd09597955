/*
 * Creates a persistent scene object, starts the attribution SDK and passes the SDK's callbacks on
 * to an optional listener. Control runs from Instance through Initialize to InitSDK and StartSDK,
 * and only then does the configured property turn true. Responses arrive through two signal
 * connections, conversion data through a Receiver. OnDestroy cuts both routes, since each leads
 * back to this component by raw pointer.
 */
#include "game/services/analytics/broadcasters/AppsflyerConfigureHandler.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/services/analytics/broadcasters/IAppsflyerListener.h"

namespace game {

// Stands between the SDK and the component, which is not owned by a shared_ptr and so cannot be
// referred to weakly itself. Each callback checks the pointer, so a call after Detach does
// nothing, even if the SDK has locked its weak_ptr and keeps the receiver alive for a while.
class AppsflyerConfigureHandler::Receiver final : public eng::sdk::IConversionDataReceiver {
public:
    explicit Receiver(AppsflyerConfigureHandler* handler) : _handler(handler) {}
    void Detach() { _handler = nullptr; }

    void OnConversionDataSuccess(std::string_view data) override {
        if (_handler) _handler->OnConversionDataSuccess(data);
    }
    void OnConversionDataFail(std::string_view error) override {
        if (_handler) _handler->OnConversionDataFail(error);
    }
    void OnAppOpenAttribution(std::string_view data) override {
        if (_handler) _handler->OnAppOpenAttribution(data);
    }
    void OnAppOpenAttributionFailure(std::string_view error) override {
        if (_handler) _handler->OnAppOpenAttributionFailure(error);
    }
    void DidFinishValidateReceipt(std::string_view result) override {
        if (_handler) _handler->DidFinishValidateReceipt(result);
    }
    void DidFinishValidateReceiptWithError(std::string_view error) override {
        if (_handler) _handler->DidFinishValidateReceiptWithError(error);
    }

private:
    AppsflyerConfigureHandler* _handler;
};

// Each call creates a new object and component; it does not look for an existing one. The
// component is built without arguments, so its fields must be filled in before Initialize uses
// them.
AppsflyerConfigureHandler* AppsflyerConfigureHandler::Instance(std::shared_ptr<eng::sdk::IAttributionSdk> sdk,
                                                               AppsflyerConfig config) {
    if (!eng::SceneManager::HasCurrent()) {
        eng::Log::Error("{0} needs a scene manager; the attribution SDK is not set up", ObjectName);
        return nullptr;
    }
    eng::GameObject& object = eng::GameObject::Create(ObjectName);
    eng::SceneManager::Current().DontDestroyOnLoad(object);
    auto& handler = object.AddComponent<AppsflyerConfigureHandler>();
    handler._sdk = std::move(sdk);
    // Copied out before config is moved from in the next statement.
    handler._appsflyerListener = config.AppsflyerListener;
    handler._config = std::move(config);
    handler.Initialize();
    return &handler;
}

void AppsflyerConfigureHandler::Initialize() {
    InitSDK();
    StartSDK();
    // Comes last, because whoever waits for this value, such as a broadcaster with queued events,
    // may call the SDK as soon as it is true.
    _isConfigured.SetValue(true);
}

void AppsflyerConfigureHandler::InitSDK() {
    // Both response handlers are connected before InitSdk, so a response raised during
    // initialisation can reach the listener.
    _requestResponse = _sdk->OnRequestResponse(
        [this](eng::sdk::IAttributionSdk& sender, const eng::sdk::AttributionResponse& args) {
            if (_appsflyerListener) _appsflyerListener->AppsFlyerOnRequestResponse(sender, args);
        });
    _inAppResponse = _sdk->OnInAppResponse(
        [this](eng::sdk::IAttributionSdk& sender, const eng::sdk::AttributionResponse& args) {
            if (_appsflyerListener) _appsflyerListener->AppsFlyerOnOnInAppResponse(sender, args);
        });
    _sdk->SetIsDebug(_config.IsDebug);
    // Stays empty when GetConversionData is off, so InitSdk gets a weak_ptr that locks to null.
    std::weak_ptr<eng::sdk::IConversionDataReceiver> receiver;
    if (_config.GetConversionData) {
        _receiver = std::make_shared<Receiver>(this);
        receiver = _receiver;
    }
    _sdk->InitSdk(_config.DevKey, _config.AppId, receiver);
    if (_appsflyerListener) _appsflyerListener->OnSDKInitialized();
}

void AppsflyerConfigureHandler::StartSDK() {
    _sdk->StartSdk();
    if (_appsflyerListener) _appsflyerListener->OnSDKStarted();
}

void AppsflyerConfigureHandler::OnDestroy() {
    // The receiver and the two lambdas point at this component and must not reach it once it is
    // destroyed.
    if (_receiver) _receiver->Detach();
    _requestResponse.Disconnect();
    _inAppResponse.Disconnect();
}

// The raw text is logged even without a listener; it is parsed into a dictionary just when there
// is a listener to take both forms.
void AppsflyerConfigureHandler::OnConversionDataSuccess(std::string_view conversionData) {
    _sdk->Log("didReceiveConversionData", conversionData);
    if (_appsflyerListener)
        _appsflyerListener->OnConversionDataSuccess(conversionData,
                                                    _sdk->CallbackStringToDictionary(conversionData));
}

void AppsflyerConfigureHandler::OnConversionDataFail(std::string_view error) {
    _sdk->Log("didReceiveConversionDataWithError", error);
    if (_appsflyerListener) _appsflyerListener->OnConversionDataFail(error);
}

void AppsflyerConfigureHandler::OnAppOpenAttribution(std::string_view attributionData) {
    _sdk->Log("onAppOpenAttribution", attributionData);
    if (_appsflyerListener)
        _appsflyerListener->OnAppOpenAttribution(attributionData,
                                                 _sdk->CallbackStringToDictionary(attributionData));
}

void AppsflyerConfigureHandler::OnAppOpenAttributionFailure(std::string_view error) {
    _sdk->Log("onAppOpenAttributionFailure", error);
    if (_appsflyerListener) _appsflyerListener->OnAppOpenAttributionFailure(error);
}

void AppsflyerConfigureHandler::DidFinishValidateReceipt(std::string_view result) {
    _sdk->Log("didFinishValidateReceipt", result);
    if (_appsflyerListener) _appsflyerListener->DidFinishValidateReceipt(result);
}

void AppsflyerConfigureHandler::DidFinishValidateReceiptWithError(std::string_view error) {
    _sdk->Log("didFinishValidateReceiptWithError", error);
    if (_appsflyerListener) _appsflyerListener->DidFinishValidateReceiptWithError(error);
}

} // namespace game
