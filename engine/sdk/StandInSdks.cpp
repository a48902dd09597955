/*
 * Implements the SDK interfaces by turning the calls made of them into SdkCall records, each under
 * its SDK's network label, and handing these to a sink through StandInBase::Record. The social
 * init and the crash SDK's dependency check also park their callback, and finish at once unless
 * held. The attribution SDK passes texts to a weakly held receiver, and the metrics SDK emits its
 * activation signal. StandInSdks gives one sink to all five, so their records lie interleaved in
 * the order the calls were made.
 */
#include "engine/sdk/StandInSdks.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/json/JsonFwd.h"

namespace eng::sdk {
namespace {

// The integer test comes before the float one and depends on how the number is written: 3 becomes
// an int64_t, 3.0 a double. Arrays and objects fall through to the last line and become text, so
// [1,2] is kept as "[1,2]".
Value FromJson(const json::Json& j) {
    if (j.is_null()) return std::monostate{};
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) return j.get<int64_t>();
    if (j.is_number_float()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    return j.dump();
}

// A JSON object as a map (nested objects and arrays as their JSON text); nullopt for anything else.
std::optional<ValueMap> ParseObject(std::string_view text) {
    // The last argument turns exceptions off: bad text gives a discarded value, which is not an
    // object either, so the one test below catches both bad syntax and valid JSON of another kind.
    const json::Json j = json::Json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    ValueMap out;
    for (const auto& [key, value] : j.items())
        out.Set(key, FromJson(value));
    return out;
}

// The user-property calls share this shape: the property's key becomes the record's name and its
// value sits under "value".
ValueMap WithValue(Value value) { return ValueMap{{"value", std::move(value)}}; }

} // namespace

namespace detail {

// A null sink is replaced by one that drops everything, so Record can use the pointer without a
// test.
StandInBase::StandInBase(std::shared_ptr<ISdkCallSink> sink, const char* network)
    : _sink(sink ? std::move(sink) : std::make_shared<NullSdkCallSink>()), _network(network) {}

// The views are copied into strings the record owns, so a sink may keep it after the caller's text
// is gone.
void StandInBase::Record(std::string_view call, std::string_view name, ValueMap params) const {
    _sink->Write(SdkCall{_network, std::string(call), std::string(name), std::move(params)});
}

} // namespace detail

// ---- product analytics ------------------------------------------------------------------------

StandInProductAnalyticsSdk::StandInProductAnalyticsSdk(std::shared_ptr<ISdkCallSink> sink)
    : StandInBase(std::move(sink), StandInNetwork::ProductAnalytics) {}

void StandInProductAnalyticsSdk::SetServerUrl(std::string_view url) {
    Record("SetServerUrl", {}, {{"url", std::string(url)}});
}
void StandInProductAnalyticsSdk::SetLogging(bool enabled) {
    Record("SetLogging", {}, {{"enabled", enabled}});
}
void StandInProductAnalyticsSdk::TrackSessionEvents(bool enabled) {
    Record("TrackSessionEvents", {}, {{"enabled", enabled}});
}
// The key goes no further than this test; an empty one is recorded as hasKey false.
void StandInProductAnalyticsSdk::Init(std::string_view apiKey) {
    Record("Init", {}, {{"hasKey", !apiKey.empty()}});
}
void StandInProductAnalyticsSdk::StartSession() { Record("StartSession"); }
void StandInProductAnalyticsSdk::EndSession() { Record("EndSession"); }
void StandInProductAnalyticsSdk::LogEvent(std::string_view name, const ValueMap& properties) {
    Record("LogEvent", name, properties);
}
void StandInProductAnalyticsSdk::SetUserPropertyInt(std::string_view key, int32_t value) {
    Record("SetUserPropertyInt", key, WithValue(value));
}
void StandInProductAnalyticsSdk::SetUserPropertyFloat(std::string_view key, float value) {
    Record("SetUserPropertyFloat", key, WithValue(value));
}
void StandInProductAnalyticsSdk::SetUserPropertyBool(std::string_view key, bool value) {
    Record("SetUserPropertyBool", key, WithValue(value));
}
void StandInProductAnalyticsSdk::SetUserPropertyString(std::string_view key, std::string_view value) {
    Record("SetUserPropertyString", key, WithValue(std::string(value)));
}
// The Add calls record the amount passed in, not a running total: adding 2 and then 3 leaves two
// records, with values 2 and 3.
void StandInProductAnalyticsSdk::AddUserPropertyInt(std::string_view key, int32_t value) {
    Record("AddUserPropertyInt", key, WithValue(value));
}
void StandInProductAnalyticsSdk::AddUserPropertyFloat(std::string_view key, float value) {
    Record("AddUserPropertyFloat", key, WithValue(value));
}
void StandInProductAnalyticsSdk::AddUserPropertyString(std::string_view key, std::string_view value) {
    Record("AddUserPropertyString", key, WithValue(std::string(value)));
}

// ---- social -----------------------------------------------------------------------------------

StandInSocialSdk::StandInSocialSdk(std::shared_ptr<ISdkCallSink> sink)
    : StandInBase(std::move(sink), StandInNetwork::Social) {}

// The callback is stored before the hold is looked at, because CompleteInit takes it from there.
// An empty callback leaves nothing pending, so no completion is recorded. A second Init during a
// hold replaces the callback of the first.
void StandInSocialSdk::Init(std::function<void()> onInitComplete) {
    Record("Init");
    _pending = std::move(onInitComplete);
    if (!_hold) CompleteInit();
}

// Finishes a pending Init, called from Init itself or later to end a hold. False means nothing was
// pending, as on a second call in a row.
bool StandInSocialSdk::CompleteInit() {
    if (!_pending) return false;
    // Ends the hold for good, so an Init made after this, even from within the callback, completes
    // at once.
    _hold = false;
    // The outcome is set and recorded before the callback runs, so the callback sees the final
    // state and the calls it makes are recorded after InitCompleted.
    _initialized = _initSucceeds;
    Record("InitCompleted", {}, {{"initialized", _initialized}});
    // Emptied before the call rather than after: a callback that calls Init again stores a new one
    // here, which clearing afterwards would wipe out.
    std::exchange(_pending, nullptr)();
    return true;
}

void StandInSocialSdk::ActivateApp() { Record("ActivateApp"); }
void StandInSocialSdk::SetAutoLogAppEventsEnabled(bool enabled) {
    Record("SetAutoLogAppEventsEnabled", {}, {{"enabled", enabled}});
}
void StandInSocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                                   const ValueMap& parameters) {
    // Copied because the sum is added to it and the caller's map is const. The test below asks
    // whether a sum was given, not whether it is non-zero: 0 is recorded, nullopt is not.
    ValueMap params = parameters;
    // The sum, when given, under a key no game parameter uses.
    if (valueToSum) params.Set("_valueToSum", *valueToSum);
    Record("LogAppEvent", name, std::move(params));
}

// ---- attribution ------------------------------------------------------------------------------

StandInAttributionSdk::StandInAttributionSdk(std::shared_ptr<ISdkCallSink> sink)
    : StandInBase(std::move(sink), StandInNetwork::Attribution) {}

// Connecting a handler leaves no record, here and in OnInAppResponse.
Connection StandInAttributionSdk::OnRequestResponse(ResponseHandler handler) {
    return _requestResponse.Connect(std::move(handler));
}
Connection StandInAttributionSdk::OnInAppResponse(ResponseHandler handler) {
    return _inAppResponse.Connect(std::move(handler));
}
void StandInAttributionSdk::SetIsDebug(bool debug) { Record("SetIsDebug", {}, {{"debug", debug}}); }

void StandInAttributionSdk::InitSdk(std::string_view devKey, std::string_view appId,
                                    std::weak_ptr<IConversionDataReceiver> receiver) {
    // Stored first because the record below asks the member, not the moved-from parameter, whether
    // a receiver is alive. "conversionData" is therefore false both for no receiver and for one
    // already destroyed.
    _receiver = std::move(receiver);
    Record("InitSdk", {},
           {{"hasDevKey", !devKey.empty()},
            {"appId", std::string(appId)},
            {"conversionData", !_receiver.expired()}});
}

void StandInAttributionSdk::StartSdk() { Record("StartSdk"); }

void StandInAttributionSdk::SendEvent(std::string_view name, const TextMap& values) {
    ValueMap params;
    for (const auto& [key, text] : values)
        params.Set(key, text);
    Record("SendEvent", name, std::move(params));
}

void StandInAttributionSdk::Log(std::string_view label, std::string_view text) {
    Record("Log", label, {{"text", std::string(text)}});
}

// Bad text and "{}" both give an empty map, so a caller cannot tell them apart by the result.
// Parsing is not recorded.
ValueMap StandInAttributionSdk::CallbackStringToDictionary(std::string_view text) const {
    return ParseObject(text).value_or(ValueMap{});
}

// Plays the SDK's side of a conversion-data callback, passing the text on unparsed. It makes no
// record itself; the result tells whether a receiver was there to take it.
bool StandInAttributionSdk::Deliver(Callback callback, std::string_view text) {
    // The locked pointer keeps the receiver alive until the callback returns, even if its owner
    // lets go of it meanwhile.
    const auto receiver = _receiver.lock();
    if (!receiver) return false;
    switch (callback) {
    case Callback::ConversionDataSuccess:
        receiver->OnConversionDataSuccess(text);
        break;
    case Callback::ConversionDataFail:
        receiver->OnConversionDataFail(text);
        break;
    case Callback::AppOpenAttribution:
        receiver->OnAppOpenAttribution(text);
        break;
    case Callback::AppOpenAttributionFailure:
        receiver->OnAppOpenAttributionFailure(text);
        break;
    case Callback::ValidateReceipt:
        receiver->DidFinishValidateReceipt(text);
        break;
    case Callback::ValidateReceiptWithError:
        receiver->DidFinishValidateReceiptWithError(text);
        break;
    }
    return true;
}

// ---- crash and analytics ----------------------------------------------------------------------

StandInCrashAnalyticsSdk::StandInCrashAnalyticsSdk(std::shared_ptr<ISdkCallSink> sink)
    : StandInBase(std::move(sink), StandInNetwork::CrashAnalytics) {}

// Works like the social Init: the callback is parked, then run at once unless a hold is on.
void StandInCrashAnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) {
    Record("CheckAndFixDependencies");
    _pending = std::move(onDone);
    if (!_hold) CompleteDependencyCheck();
}

// Returns false when no check is pending. The hold is lifted first, so a check started from the
// callback finishes at once.
bool StandInCrashAnalyticsSdk::CompleteDependencyCheck() {
    if (!_pending) return false;
    _hold = false;
    Record("DependencyCheckCompleted", {}, {{"status", std::string(ToString(_status))}});
    // The status was recorded above, so what the callback logs follows DependencyCheckCompleted.
    // The member is emptied before the call, which lets the callback start another check.
    std::exchange(_pending, nullptr)(_status);
    return true;
}

void StandInCrashAnalyticsSdk::SetLogLevel(SdkLogLevel level) {
    // Recorded as the enumerator's number, so Warning appears as 3; reordering SdkLogLevel would
    // change what the records mean.
    Record("SetLogLevel", {}, {{"level", static_cast<int32_t>(level)}});
}

void StandInCrashAnalyticsSdk::SetUserProperty(std::string_view name, std::string_view value) {
    Record("SetUserProperty", name, WithValue(std::string(value)));
}

void StandInCrashAnalyticsSdk::LogEvent(std::string_view name,
                                        const std::vector<EventParameter>& parameters) {
    ValueMap params;
    // Visiting the variant passes on the type it holds, so text, integers and doubles are not all
    // turned into text.
    for (const EventParameter& p : parameters)
        std::visit([&](const auto& v) { params.Set(p.name, v); }, p.value);
    Record("LogEvent", name, std::move(params));
}

// ---- metrics ----------------------------------------------------------------------------------

StandInMetricsSdk::StandInMetricsSdk(std::shared_ptr<ISdkCallSink> sink)
    : StandInBase(std::move(sink), StandInNetwork::Metrics) {}

Connection StandInMetricsSdk::OnActivation(std::function<void(const MetricsConfig&)> handler) {
    return _activation.Connect(std::move(handler));
}

void StandInMetricsSdk::SetLocationTracking(bool enabled) {
    Record("SetLocationTracking", {}, {{"enabled", enabled}});
}

// Recorded before the signal is emitted, so calls that handlers make in response come after
// Activate. Handlers get the whole config, while the record tells only whether a key was given.
void StandInMetricsSdk::Activate(const MetricsConfig& config) {
    Record(
        "Activate", {},
        {{"hasApiKey", !config.apiKey.empty()}, {"firstActivationAsUpdate", config.firstActivationAsUpdate}});
    _activation.Emit(config);
}

void StandInMetricsSdk::PauseSession() { Record("PauseSession"); }
void StandInMetricsSdk::ResumeSession() { Record("ResumeSession"); }

// Flattens the updates into one map, applied in their order; the record has no name, as a profile
// is not about a single event.
void StandInMetricsSdk::ReportUserProfile(const UserProfile& profile) {
    ValueMap params;
    for (const UserProfile::Update& update : profile.updates)
        std::visit([&](const auto& v) { params.Set(update.key, v); }, update.value);
    Record("ReportUserProfile", {}, std::move(params));
}

void StandInMetricsSdk::ReportEvent(std::string_view name, std::string_view jsonParameters) {
    // Written back as the parameters they encode, so the line reads like the other networks'.
    std::optional<ValueMap> params = ParseObject(jsonParameters);
    // Text that is not a JSON object is kept whole: [1] is recorded as "json" holding "[1]", while
    // "{}" parses and gives no parameters. After this line params holds a map, which the
    // dereference below needs.
    if (!params) params = ValueMap{{"json", std::string(jsonParameters)}};
    Record("ReportEvent", name, std::move(*params));
}

// ---- the set ----------------------------------------------------------------------------------

StandInSdks::StandInSdks(std::shared_ptr<ISdkCallSink> sink)
    : productAnalytics(std::make_shared<StandInProductAnalyticsSdk>(sink)),
      social(std::make_shared<StandInSocialSdk>(sink)),
      attribution(std::make_shared<StandInAttributionSdk>(sink)),
      crashAnalytics(std::make_shared<StandInCrashAnalyticsSdk>(sink)),
      metrics(std::make_shared<StandInMetricsSdk>(sink)) {}

SdkSet StandInSdks::Set() const {
    return SdkSet{productAnalytics, social, attribution, crashAnalytics, metrics};
}

} // namespace eng::sdk
