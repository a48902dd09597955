#pragma once
// Binds the analytics service and the adapter, each to its interfaces as one shared instance.
// The container (or a parent) must also provide the SDK set (eng::sdk::SdkSet) and the keys
// (AnalyticsSettings) that the service starts the networks with.
#include "engine/di/Installer.h"
#include "engine/scene/Component.h"

namespace eng::di {
class Container;
}

namespace game {

class AnalyticsModuleInstaller {
public:
    static void Install(eng::di::Container& container);
};

// The installer component a context lists: installs the module into the context's container. It
// belongs on the context that outlives the location scenes.
class AnalyticsModuleMonoInstaller final : public eng::Component, public eng::di::Installer {
public:
    void InstallBindings(eng::di::Container& container) override;
};

} // namespace game
