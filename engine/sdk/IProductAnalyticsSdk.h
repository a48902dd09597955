#pragma once
// The product-analytics SDK's shared client: events with their parameter maps, typed user
// properties and sessions.
#include <cstdint>
#include <string_view>

#include "engine/sdk/Value.h"

namespace eng::sdk {

class IProductAnalyticsSdk {
public:
    virtual ~IProductAnalyticsSdk() = default;

    virtual void SetServerUrl(std::string_view url) = 0;
    virtual void SetLogging(bool enabled) = 0;
    virtual void TrackSessionEvents(bool enabled) = 0;
    virtual void Init(std::string_view apiKey) = 0;
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;

    virtual void LogEvent(std::string_view name, const ValueMap& properties) = 0;

    virtual void SetUserPropertyInt(std::string_view key, int32_t value) = 0;
    virtual void SetUserPropertyFloat(std::string_view key, float value) = 0;
    virtual void SetUserPropertyBool(std::string_view key, bool value) = 0;
    virtual void SetUserPropertyString(std::string_view key, std::string_view value) = 0;

    // Adds to a numeric user property (or appends to a text one).
    virtual void AddUserPropertyInt(std::string_view key, int32_t value) = 0;
    virtual void AddUserPropertyFloat(std::string_view key, float value) = 0;
    virtual void AddUserPropertyString(std::string_view key, std::string_view value) = 0;
};

} // namespace eng::sdk
