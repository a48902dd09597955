#pragma once
// A location world for the start-up tests: the entity world, the services the start-up component
// takes, a container that binds them, and a scene in which the component starts. Several worlds
// may share one device storage, as successive starts of the game do.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/storage/MemoryStorage.h"
#include "game/board/generators/EnergyProvider.h"
#include "game/board/model/ActiveBuildingsGUIDProvider.h"
#include "game/ecs/context/EcsContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/StatusesContainer.h"
#include "game/location/startup/LocationContextStartHandler.h"
#include "tests/support/SceneTestUtil.h"

namespace game::test {

struct StartupWorld {
    explicit StartupWorld(
        std::shared_ptr<eng::MemoryStorage> sharedStorage = std::make_shared<eng::MemoryStorage>())
        : storage(std::move(sharedStorage)) {
        container.BindInstance(ecs).As<IEcsContext>();
        container.BindInstance(storage).As<eng::KeyValueStorage>();
        container.BindInstance(energy).As<IEnergyProvider>();
        container.BindInstance(active).As<IActiveBuildingsGUIDProvider>();
        container.BindInstance(statuses);
    }

    // Binds the configuration, adds the start-up component, injects it and runs the frame in which
    // it starts.
    LocationContextStartHandler& Start(std::shared_ptr<const LocationConfig> location) {
        config = std::move(location);
        container.BindInstance(config);
        auto& handler = scene.Root("LocationContextStartHandler").AddComponent<LocationContextStartHandler>();
        container.Inject(handler);
        scene.Frame();
        return handler;
    }

    [[nodiscard]] std::vector<std::string> ActiveBoards() const {
        std::vector<std::string> keys;
        for (const BoardKey& key : active->GUIds())
            keys.push_back(key.ToString());
        return keys;
    }
    [[nodiscard]] double Count(const std::string& bufferKey) const {
        return GetEntityWithResourcesBufferKey(c.resourcesBuffer, bufferKey)
            ->Get<ResourcesCountComponent>()
            .Value;
    }

    eng::test::SceneFixture scene; // first: the entity world subscribes to its frames
    std::shared_ptr<eng::MemoryStorage> storage;
    std::shared_ptr<EcsContext> ecs = std::make_shared<EcsContext>(storage, nullptr);
    Contexts& c = ecs->Contexts();
    std::shared_ptr<EnergyProvider> energy = std::make_shared<EnergyProvider>();
    std::shared_ptr<ActiveBuildingsGUIDProvider> active = std::make_shared<ActiveBuildingsGUIDProvider>();
    std::shared_ptr<const StatusesContainer> statuses = std::make_shared<StatusesContainer>();
    std::shared_ptr<const LocationConfig> config;
    eng::di::Container container;
};

} // namespace game::test
