#pragma once
// The crash-and-analytics SDK: an asynchronous check (and fix) of its dependencies, then an event
// log with typed parameters and text user properties.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng::sdk {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};
[[nodiscard]] std::string_view ToString(DependencyStatus status);

enum class SdkLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

// The SDK's default application object.
struct CrashAnalyticsApp {
    std::string name;
};

// One event parameter: text, 64-bit integer or double.
struct EventParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
    [[nodiscard]] bool operator==(const EventParameter&) const = default;
};

class ICrashAnalyticsSdk {
public:
    virtual ~ICrashAnalyticsSdk() = default;

    // onDone runs once, on the main thread, with the outcome.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    [[nodiscard]] virtual std::shared_ptr<CrashAnalyticsApp> DefaultInstance() = 0;
    virtual void SetLogLevel(SdkLogLevel level) = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) = 0;
};

} // namespace eng::sdk
