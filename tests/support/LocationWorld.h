#pragma once
// A location's entity world as the location scene composes it, for the simulation tests: the real
// EcsContext with all its features, bound in a location container with the services the systems
// take (frame time, location clock, event buses, furnace modes, energy, a recording analytics
// adapter, a recording board service and the completion events of the manufactures), frames pumped with a
// chosen delta time, and components read back through the typed lookups.
//
//     test::LocationWorld world;
//     world.Start(test::TestLocation{}.Build());   // the real start-up from a configuration
//     world.RequestUpgrade("sawmill", true, +1);
//     world.Frame(0.5f);
//     EXPECT_EQ(world.Building("sawmill")->Get<UpgradeLevelComponent>().Index, 2);
//
// Without Start the world is empty: CreateLocation() makes a bare location entity and tests add
// the entities they need. The world is initialised by the first Initialize, CreateLocation, Start
// or Frame: the systems are made then, take their services and start watching the entities, as in
// the game, where the world is set up before the location start-up fills it. So extra services are
// bound (Bind) before, and entities created after. Several worlds may share
// one device storage, as successive starts of the game do. Header-only: a test program that
// includes it links the game's ecs and location modules.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/storage/MemoryStorage.h"
#include "game/ecs/context/EcsContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/ActiveBuildingsGUIDProvider.h"
#include "game/foundation/contracts/CompleteManufactureEventHandler.h"
#include "game/foundation/contracts/DeltaTimeProvider.h"
#include "game/foundation/contracts/EnergyProvider.h"
#include "game/foundation/contracts/FurnaceModeProvider.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/LocationTimeService.h"
#include "game/foundation/contracts/ReadyToProcessManufactures.h"
#include "game/foundation/contracts/StatusesContainer.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/location/startup/LocationContextStartHandler.h"
#include "game/services/analytics/IAnalyticsAdapter.h"
#include "tests/support/RecordingViews.h"
#include "tests/support/SceneTestUtil.h"

namespace game::test {

// Records every event it is handed, with its parameters.
class RecordingAnalyticsAdapter final : public IAnalyticsAdapter {
public:
    struct Sent {
        std::string name;
        eng::sdk::ValueMap params;
    };
    void SendEvent(const EventBase& eventBase) override {
        events.push_back({eventBase.Name(), eventBase.Params ? *eventBase.Params : eng::sdk::ValueMap{}});
    }
    void SendEvent(AnalyticsNetwork, const EventBase& eventBase) override { SendEvent(eventBase); }

    [[nodiscard]] std::vector<Sent> Named(const std::string& name) const {
        std::vector<Sent> found;
        for (const Sent& e : events)
            if (e.name == name) found.push_back(e);
        return found;
    }

    std::vector<Sent> events;
};

class LocationWorld {
public:
    explicit LocationWorld(
        std::shared_ptr<eng::MemoryStorage> sharedStorage = std::make_shared<eng::MemoryStorage>())
        : storage(std::move(sharedStorage)) {}
    ~LocationWorld() { container.Dispose(); }
    LocationWorld(const LocationWorld&) = delete;
    LocationWorld& operator=(const LocationWorld&) = delete;

    // Binds a further service; only before the world is initialised.
    template <class T, class... I> void Bind(std::shared_ptr<T> service) {
        container.BindInstance(std::move(service)).template As<I...>();
    }

    // Adds the simulation features (their systems take their services now); once. Frame and Start
    // call it.
    void Initialize() {
        if (_initialized) return;
        _initialized = true;
        container.CreateEagerServices();
        container.Initialize();
    }

    // Binds the configuration and runs the real location start-up in one frame (of delta 0, so the
    // clock does not move).
    LocationContextStartHandler& Start(std::shared_ptr<const LocationConfig> location) {
        config = std::move(location);
        container.BindInstance(config);
        Initialize();
        auto& handler = scene.Root("LocationContextStartHandler").AddComponent<LocationContextStartHandler>();
        container.Inject(handler);
        Frame(0);
        return handler;
    }

    // One frame of dt real seconds: the whole simulation runs once.
    void Frame(float dt) {
        Initialize();
        scene.t.Frame(dt);
    }
    void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }

    // A bare location entity (flag Location, key "test-location"), for worlds made by hand.
    LocationEntity& CreateLocation(std::string key = "test-location") {
        Initialize();
        c.location.SetLocation(true);
        LocationEntity& location = *c.location.GetLocationEntity();
        location.Replace<KeyComponent>(std::move(key));
        return location;
    }

    // A level change request, as the building level handler writes it.
    TaskRequestEntity& RequestUpgrade(const std::string& buildingKey, bool immediately, int deltaLevel) {
        TaskRequestEntity& request = *c.taskRequest.CreateEntity();
        request.Add<RequestBuildingUpgradeComponent>(
            buildingKey, RequestBuildingUpgradeComponent::Data{immediately, deltaLevel});
        return request;
    }

    [[nodiscard]] LocationEntity* Location() const { return c.location.GetLocationEntity(); }
    [[nodiscard]] BuildingEntity* Building(const std::string& key) const {
        return GetEntityWithKey(c.building, key);
    }
    [[nodiscard]] ResourceManufacturerEntity* Manufacturer(const std::string& key) const {
        return GetEntityWithKey(c.resourceManufacturer, key);
    }
    [[nodiscard]] ResourcesBufferEntity* Buffer(const std::string& key) const {
        return GetEntityWithResourcesBufferKey(c.resourcesBuffer, key);
    }
    [[nodiscard]] double Count(const std::string& bufferKey) const {
        return Buffer(bufferKey)->Get<ResourcesCountComponent>().Value;
    }

    eng::test::SceneFixture scene; // first: the entity world subscribes to its frames
    std::shared_ptr<eng::MemoryStorage> storage;
    std::shared_ptr<EventBusesProvider> eventBuses = std::make_shared<EventBusesProvider>();
    std::shared_ptr<RecordingAnalyticsAdapter> analytics = std::make_shared<RecordingAnalyticsAdapter>();
    std::shared_ptr<RecordingBoardService> boards = std::make_shared<RecordingBoardService>();
    std::shared_ptr<EnergyProvider> energy = std::make_shared<EnergyProvider>();
    std::shared_ptr<ActiveBuildingsGUIDProvider> activeBuildings =
        std::make_shared<ActiveBuildingsGUIDProvider>();
    std::shared_ptr<const StatusesContainer> statuses = std::make_shared<StatusesContainer>();
    std::shared_ptr<LocationTimeService> time = std::make_shared<LocationTimeService>();
    std::shared_ptr<CompleteManufactureEventHandler> completions =
        std::make_shared<CompleteManufactureEventHandler>();
    std::shared_ptr<ReadyToProcessManufactures> readyManufactures =
        std::make_shared<ReadyToProcessManufactures>();
    std::shared_ptr<const LocationConfig> config;
    eng::di::Container container;
    std::shared_ptr<EcsContext> ecs = ComposeLocation();
    Contexts& c = ecs->Contexts();

private:
    // The location container's bindings; the entity world is made at once (it numbers the entities
    // from its construction on).
    std::shared_ptr<EcsContext> ComposeLocation() {
        container.BindInstance(storage).As<eng::KeyValueStorage>();
        container.BindInstance(eventBuses).As<IEventBusesProvider>();
        container.BindInstance(analytics).As<IAnalyticsAdapter>();
        container.BindInstance(boards).As<IBoardService>();
        container.BindInstance(energy).As<IEnergyProvider, IEnergyDecrementService>();
        container.BindInstance(activeBuildings).As<IActiveBuildingsGUIDProvider>();
        container.BindInstance(statuses);
        container.BindInstance(time).As<ILocationTimeService, ISimpleProvider<eng::DateTime>>();
        container.BindInstance(completions).As<ICompleteManufactureEventHandler>();
        // What the ECS installer binds, in its order.
        container.Bind<DeltaTimeProvider>()
            .As<IDeltaTimeProvider, IDeterminatedDeltaTimeProvider>()
            .AsSingle();
        container.Bind<FurnaceModeProvider>().As<IFurnaceModeProvider>().AsSingle();
        container.BindInstance(readyManufactures).As<IReadyToProcessManufactures>();
        container.Bind<EcsContext>()
            .As<IEcsContext, eng::di::IInitializable, eng::rx::IDisposable>()
            .AsSingle()
            .WithArguments(&container);
        return std::static_pointer_cast<EcsContext>(container.Resolve<IEcsContext>());
    }

    bool _initialized = false;
};

} // namespace game::test
