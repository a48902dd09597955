#pragma once
// Stand-ins for the analytics SDKs, which this machine does not have. Each writes every call that
// does something to its sink as an SdkCall (network label, call, event or property name,
// parameters), and the answers it gives later ("InitCompleted", "DependencyCheckCompleted");
// queries (IsInitialized, DefaultInstance, the callback-text parser) are not written.
// API keys are never written: an init call records only whether a key was given.
//
// The SDKs that answer later (the social SDK's init, the crash-and-analytics dependency check)
// answer at once by default; tests can hold the answer back and deliver it by hand.
//
//   auto sink = std::make_shared<eng::sdk::MemorySdkCallSink>();
//   eng::sdk::StandInSdks sdks(sink);
//   sdks.crashAnalytics->HoldDependencyCheck(eng::sdk::DependencyStatus::UnavailableMissing);
//   ... game code runs over sdks.Set() ...
//   sdks.crashAnalytics->CompleteDependencyCheck();
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdk/SdkCallSink.h"
#include "engine/sdk/SdkSet.h"

namespace eng::sdk {

// The network labels the stand-ins write.
namespace StandInNetwork {
inline constexpr const char* ProductAnalytics = "product-analytics";
inline constexpr const char* Social = "social";
inline constexpr const char* Attribution = "attribution";
inline constexpr const char* CrashAnalytics = "crash-analytics";
inline constexpr const char* Metrics = "metrics";
} // namespace StandInNetwork

namespace detail {
class StandInBase {
protected:
    StandInBase(std::shared_ptr<ISdkCallSink> sink, const char* network);
    void Record(std::string_view call, std::string_view name = {}, ValueMap params = {}) const;

private:
    std::shared_ptr<ISdkCallSink> _sink;
    const char* _network;
};
} // namespace detail

class StandInProductAnalyticsSdk final : public IProductAnalyticsSdk, detail::StandInBase {
public:
    explicit StandInProductAnalyticsSdk(std::shared_ptr<ISdkCallSink> sink);

    void SetServerUrl(std::string_view url) override;
    void SetLogging(bool enabled) override;
    void TrackSessionEvents(bool enabled) override;
    void Init(std::string_view apiKey) override;
    void StartSession() override;
    void EndSession() override;
    void LogEvent(std::string_view name, const ValueMap& properties) override;
    void SetUserPropertyInt(std::string_view key, int32_t value) override;
    void SetUserPropertyFloat(std::string_view key, float value) override;
    void SetUserPropertyBool(std::string_view key, bool value) override;
    void SetUserPropertyString(std::string_view key, std::string_view value) override;
    void AddUserPropertyInt(std::string_view key, int32_t value) override;
    void AddUserPropertyFloat(std::string_view key, float value) override;
    void AddUserPropertyString(std::string_view key, std::string_view value) override;
};

class StandInSocialSdk final : public ISocialSdk, detail::StandInBase {
public:
    explicit StandInSocialSdk(std::shared_ptr<ISdkCallSink> sink);

    [[nodiscard]] bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                     const ValueMap& parameters) override;

    // Test controls: the SDK is initialised before anyone asks; the next Init fails; the next
    // Init waits for CompleteInit.
    void MarkInitialized() { _initialized = true; }
    void FailInit() { _initSucceeds = false; }
    void HoldInit() { _hold = true; }
    // Runs the held completion (false when none is held).
    bool CompleteInit();

private:
    bool _initialized = false;
    bool _initSucceeds = true;
    bool _hold = false;
    std::function<void()> _pending;
};

class StandInAttributionSdk final : public IAttributionSdk, detail::StandInBase {
public:
    enum class Callback {
        ConversionDataSuccess,
        ConversionDataFail,
        AppOpenAttribution,
        AppOpenAttributionFailure,
        ValidateReceipt,
        ValidateReceiptWithError,
    };

    explicit StandInAttributionSdk(std::shared_ptr<ISdkCallSink> sink);

    [[nodiscard]] Connection OnRequestResponse(ResponseHandler handler) override;
    [[nodiscard]] Connection OnInAppResponse(ResponseHandler handler) override;
    void SetIsDebug(bool debug) override;
    void InitSdk(std::string_view devKey, std::string_view appId,
                 std::weak_ptr<IConversionDataReceiver> receiver) override;
    void StartSdk() override;
    void SendEvent(std::string_view name, const TextMap& values) override;
    void Log(std::string_view label, std::string_view text) override;
    [[nodiscard]] ValueMap CallbackStringToDictionary(std::string_view text) const override;

    // Test controls: what the SDK would deliver from its servers.
    void RaiseRequestResponse(const AttributionResponse& response) { _requestResponse.Emit(*this, response); }
    void RaiseInAppResponse(const AttributionResponse& response) { _inAppResponse.Emit(*this, response); }
    // False when no receiver is alive.
    bool Deliver(Callback callback, std::string_view text);

private:
    Signal<IAttributionSdk&, const AttributionResponse&> _requestResponse;
    Signal<IAttributionSdk&, const AttributionResponse&> _inAppResponse;
    std::weak_ptr<IConversionDataReceiver> _receiver;
};

class StandInCrashAnalyticsSdk final : public ICrashAnalyticsSdk, detail::StandInBase {
public:
    explicit StandInCrashAnalyticsSdk(std::shared_ptr<ISdkCallSink> sink);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) override;
    [[nodiscard]] std::shared_ptr<CrashAnalyticsApp> DefaultInstance() override { return _app; }
    void SetLogLevel(SdkLogLevel level) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
    void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) override;

    // Test controls: the outcome of the next checks; HoldDependencyCheck also holds the answer
    // until CompleteDependencyCheck.
    void SetDependencyStatus(DependencyStatus status) { _status = status; }
    void HoldDependencyCheck(DependencyStatus status) {
        _status = status;
        _hold = true;
    }
    bool CompleteDependencyCheck();

private:
    DependencyStatus _status = DependencyStatus::Available;
    bool _hold = false;
    std::function<void(DependencyStatus)> _pending;
    std::shared_ptr<CrashAnalyticsApp> _app =
        std::make_shared<CrashAnalyticsApp>(CrashAnalyticsApp{"[DEFAULT]"});
};

class StandInMetricsSdk final : public IMetricsSdk, detail::StandInBase {
public:
    explicit StandInMetricsSdk(std::shared_ptr<ISdkCallSink> sink);

    [[nodiscard]] Connection OnActivation(std::function<void(const MetricsConfig&)> handler) override;
    void SetLocationTracking(bool enabled) override;
    void Activate(const MetricsConfig& config) override;
    void PauseSession() override;
    void ResumeSession() override;
    void ReportUserProfile(const UserProfile& profile) override;
    void ReportEvent(std::string_view name, std::string_view jsonParameters) override;

private:
    Signal<const MetricsConfig&> _activation;
};

// One stand-in of each kind over one sink.
struct StandInSdks {
    explicit StandInSdks(std::shared_ptr<ISdkCallSink> sink);

    std::shared_ptr<StandInProductAnalyticsSdk> productAnalytics;
    std::shared_ptr<StandInSocialSdk> social;
    std::shared_ptr<StandInAttributionSdk> attribution;
    std::shared_ptr<StandInCrashAnalyticsSdk> crashAnalytics;
    std::shared_ptr<StandInMetricsSdk> metrics;

    [[nodiscard]] SdkSet Set() const;
};

} // namespace eng::sdk
