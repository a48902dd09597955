#pragma once
// The social SDK's app events. Init completes later, through its callback on the main thread;
// IsInitialized tells whether it succeeded.
#include <functional>
#include <optional>
#include <string_view>

#include "engine/sdk/Value.h"

namespace eng::sdk {

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    virtual void LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                             const ValueMap& parameters) = 0;
};

} // namespace eng::sdk
