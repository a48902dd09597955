#pragma once
// An optional listener of the crash-and-analytics SDK's set-up (the shipped configuration has none).
#include <memory>

#include "engine/sdk/ICrashAnalyticsSdk.h"

namespace game {

class IFirebaseListener {
public:
    virtual ~IFirebaseListener() = default;
    virtual void OnSynced(eng::sdk::DependencyStatus status) = 0;
    // app: null when the dependency check failed.
    virtual void OnInitialized(const std::shared_ptr<eng::sdk::CrashAnalyticsApp>& app) = 0;
};

} // namespace game
