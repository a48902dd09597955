#pragma once
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "game/foundation/bootstrap/LocationSceneSettings.h"
#include "game/foundation/bootstrap/LocationSwitchDebugger.h"
#include "game/foundation/bootstrap/LocationSwitchHandler.h"

namespace game {

// The location scene settings, the owner of the actual location key (eager, so the key is loaded
// and kept stored before the bootstrap follows it) and the location switches of the debug console.
class LocationDataInstaller final : public eng::di::MonoInstaller {
public:
    std::shared_ptr<const LocationSceneSettings> sceneSettings;

    void InstallBindings(eng::di::Container& container) override {
        container.BindInstance(sceneSettings);
        container.Bind<LocationSwitchHandler>()
            .As<ILocationSetHandler, IActualLocationProvider>()
            .AsSingle()
            .NonLazy();
        _debugger = container.Instantiate<LocationSwitchDebugger>();
    }

private:
    std::shared_ptr<LocationSwitchDebugger> _debugger;
};

} // namespace game
