/*
 * Forwards reports to the product-analytics SDK through the typed call that fits the value held in
 * the variant. The constructor configures and initialises the client, opens the session and then
 * follows the application's pause signal. SessionStart and SessionStop make the same SDK calls by
 * hand, and no state is kept here about whether a session is open.
 */
#include "game/services/analytics/broadcasters/AmplitudeAnalyticsBroadcaster.h"

#include <variant>

#include "engine/rx/Sources.h"

namespace game {

AmplitudeAnalyticsBroadcaster::AmplitudeAnalyticsBroadcaster(
    std::shared_ptr<eng::sdk::IProductAnalyticsSdk> sdk, std::string key, bool log, bool trackSessionEvents)
    : amplitudeApp(std::move(sdk)) {
    // These three settings come before Init, so they are in place when the client initialises.
    amplitudeApp->SetServerUrl(ServerUrl);
    amplitudeApp->SetLogging(log);
    amplitudeApp->TrackSessionEvents(trackSessionEvents);
    amplitudeApp->Init(key);
    amplitudeApp->StartSession();
    _pause = eng::rx::OnApplicationPause().Subscribe([this](bool paused) {
        if (paused)
            amplitudeApp->EndSession();
        else
            amplitudeApp->StartSession();
    });
}

// A 64-bit integer or a double has no branch of its own and goes as text. Null is written as the
// word "null", so the property is still set.
void AmplitudeAnalyticsBroadcaster::SetProperty(std::string_view key, const eng::sdk::Value& property) {
    if (const auto* i = std::get_if<int32_t>(&property))
        amplitudeApp->SetUserPropertyInt(key, *i);
    else if (const auto* f = std::get_if<float>(&property))
        amplitudeApp->SetUserPropertyFloat(key, *f);
    else if (const auto* b = std::get_if<bool>(&property))
        amplitudeApp->SetUserPropertyBool(key, *b);
    else if (eng::sdk::IsNull(property))
        amplitudeApp->SetUserPropertyString(key, "null");
    else
        amplitudeApp->SetUserPropertyString(key, eng::sdk::TextForm(property));
}

void AmplitudeAnalyticsBroadcaster::SendEvent(std::string_view key, const AnalyticsParams& properties) {
    amplitudeApp->LogEvent(key, properties ? *properties : eng::sdk::ValueMap{});
}

// There is no bool branch as in SetProperty, so a bool is added in its text form.
void AmplitudeAnalyticsBroadcaster::AddProperty(std::string_view key, const eng::sdk::Value& value) {
    if (const auto* i = std::get_if<int32_t>(&value))
        amplitudeApp->AddUserPropertyInt(key, *i);
    else if (const auto* f = std::get_if<float>(&value))
        amplitudeApp->AddUserPropertyFloat(key, *f);
    else
        amplitudeApp->AddUserPropertyString(key,
                                            eng::sdk::IsNull(value) ? "null" : eng::sdk::TextForm(value));
}

void AmplitudeAnalyticsBroadcaster::SessionStart() { amplitudeApp->StartSession(); }

void AmplitudeAnalyticsBroadcaster::SessionStop() { amplitudeApp->EndSession(); }

} // namespace game
