/*
 * Declares the callbacks for set-up, in-app and request responses, conversion data, app-open
 * attribution and receipt validation; all but the destructor are pure virtual, so an implementer
 * has to define each one.
 */
#pragma once
// An optional listener of the attribution SDK's set-up and callbacks (the shipped configuration
// has none).
#include <string_view>

#include "engine/sdk/IAttributionSdk.h"
#include "engine/sdk/Value.h"

namespace game {

class IAppsflyerListener {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~IAppsflyerListener() = default;
    virtual void OnSDKInitialized() = 0;
    virtual void OnSDKStarted() = 0;
    virtual void AppsFlyerOnOnInAppResponse(eng::sdk::IAttributionSdk& sender,
                                            const eng::sdk::AttributionResponse& args) = 0;
    virtual void AppsFlyerOnRequestResponse(eng::sdk::IAttributionSdk& sender,
                                            const eng::sdk::AttributionResponse& args) = 0;
    // The data is a view and the map a reference, so an implementation that keeps either past the
    // call must copy it.
    virtual void OnConversionDataSuccess(std::string_view data, const eng::sdk::ValueMap& parsed) = 0;
    virtual void OnAppOpenAttributionFailure(std::string_view error) = 0;
    virtual void OnAppOpenAttribution(std::string_view data, const eng::sdk::ValueMap& parsed) = 0;
    virtual void OnConversionDataFail(std::string_view error) = 0;
    virtual void DidFinishValidateReceipt(std::string_view result) = 0;
    virtual void DidFinishValidateReceiptWithError(std::string_view error) = 0;
};

} // namespace game
