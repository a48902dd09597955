#pragma once
// The attribution SDK: set-up, start, events with text values, and the callbacks it delivers on
// the main thread (request and in-app responses; conversion data to the receiver given at init).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/sdk/Value.h"

namespace eng::sdk {

class IAttributionSdk;

struct AttributionResponse {
    int statusCode = 0;
    std::string errorDescription;
};

// What the SDK calls back with the conversion data it receives (raw texts as the SDK has them).
class IConversionDataReceiver {
public:
    virtual ~IConversionDataReceiver() = default;
    virtual void OnConversionDataSuccess(std::string_view conversionData) = 0;
    virtual void OnConversionDataFail(std::string_view error) = 0;
    virtual void OnAppOpenAttribution(std::string_view attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(std::string_view error) = 0;
    virtual void DidFinishValidateReceipt(std::string_view result) = 0;
    virtual void DidFinishValidateReceiptWithError(std::string_view error) = 0;
};

class IAttributionSdk {
public:
    using ResponseHandler = std::function<void(IAttributionSdk& sender, const AttributionResponse& args)>;

    virtual ~IAttributionSdk() = default;

    [[nodiscard]] virtual Connection OnRequestResponse(ResponseHandler handler) = 0;
    [[nodiscard]] virtual Connection OnInAppResponse(ResponseHandler handler) = 0;
    virtual void SetIsDebug(bool debug) = 0;
    // receiver: none when the game wants no conversion data. It is held weakly.
    virtual void InitSdk(std::string_view devKey, std::string_view appId,
                         std::weak_ptr<IConversionDataReceiver> receiver) = 0;
    virtual void StartSdk() = 0;
    virtual void SendEvent(std::string_view name, const TextMap& values) = 0;

    // The SDK's own log line, with a label.
    virtual void Log(std::string_view label, std::string_view text) = 0;
    // The SDK's parser of callback texts (a JSON object) into a map; bad text gives an empty map.
    [[nodiscard]] virtual ValueMap CallbackStringToDictionary(std::string_view text) const = 0;
};

} // namespace eng::sdk
