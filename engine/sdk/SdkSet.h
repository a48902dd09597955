#pragma once
// The analytics SDKs of this process, one per kind. The game is composed with one set: the real
// SDKs on a device, the stand-ins (engine/sdk/StandInSdks.h) on this machine and in tests.
#include <memory>

#include "engine/sdk/IAttributionSdk.h"
#include "engine/sdk/ICrashAnalyticsSdk.h"
#include "engine/sdk/IMetricsSdk.h"
#include "engine/sdk/IProductAnalyticsSdk.h"
#include "engine/sdk/ISocialSdk.h"

namespace eng::sdk {

struct SdkSet {
    std::shared_ptr<IProductAnalyticsSdk> productAnalytics;
    std::shared_ptr<ISocialSdk> social;
    std::shared_ptr<IAttributionSdk> attribution;
    std::shared_ptr<ICrashAnalyticsSdk> crashAnalytics;
    std::shared_ptr<IMetricsSdk> metrics;
};

} // namespace eng::sdk
