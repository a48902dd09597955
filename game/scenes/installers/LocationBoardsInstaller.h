#pragma once
// The active buildings' board keys, which the location start-up fills (one per building with a
// board). The task installer of the orders binds the provider; until it exists, this installer
// does.
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "game/foundation/contracts/ActiveBuildingsGUIDProvider.h"

namespace game {

class LocationBoardsInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override {
        container.Bind<ActiveBuildingsGUIDProvider>().As<IActiveBuildingsGUIDProvider>().AsSingle();
    }
};

} // namespace game
