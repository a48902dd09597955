#pragma once
// The metrics SDK: activation with an API key, sessions, user profiles and events whose
// parameters travel as JSON text.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Signal.h"

namespace eng::sdk {

struct MetricsConfig {
    std::string apiKey;
    bool firstActivationAsUpdate = false;
};

// A user profile: the attribute updates to report, in order.
struct UserProfile {
    struct Update {
        std::string key;
        // A custom number, boolean or text attribute.
        std::variant<double, bool, std::string> value;
        [[nodiscard]] bool operator==(const Update&) const = default;
    };
    std::vector<Update> updates;

    void Apply(Update update) { updates.push_back(std::move(update)); }
};

class IMetricsSdk {
public:
    virtual ~IMetricsSdk() = default;

    [[nodiscard]] virtual Connection OnActivation(std::function<void(const MetricsConfig&)> handler) = 0;
    virtual void SetLocationTracking(bool enabled) = 0;
    virtual void Activate(const MetricsConfig& config) = 0;
    virtual void PauseSession() = 0;
    virtual void ResumeSession() = 0;
    virtual void ReportUserProfile(const UserProfile& profile) = 0;
    virtual void ReportEvent(std::string_view name, std::string_view jsonParameters) = 0;
};

} // namespace eng::sdk
