#pragma once
// The active buildings' board keys: one per building of the location whose board id is not blank.
// (The order issue's task installer binds the provider and the location start-up fills it; until
// those exist, this installer does both from the location's configuration.)
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "game/foundation/contracts/ActiveBuildingsGUIDProvider.h"
#include "game/foundation/contracts/LocationConfig.h"

namespace game {

class LocationBoardsInstaller final : public eng::di::MonoInstaller {
public:
    void InstallBindings(eng::di::Container& container) override {
        auto active = std::make_shared<ActiveBuildingsGUIDProvider>();
        auto config = container.TryResolve<const LocationConfig>();
        if (config && config->BuildingConfig())
            for (const auto& building : config->BuildingConfig()->Buildings())
                if (!building.BoardId().empty()) active->AddKey(building.BoardId());
        container.BindInstance(active).As<IActiveBuildingsGUIDProvider>();
    }
};

} // namespace game
