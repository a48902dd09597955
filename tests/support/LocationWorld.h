#pragma once
// A location's entity world as the location scene composes it, for the
// simulation tests: the real EcsContext with all its features, bound in a
// location container with the services the systems take (frame time, location
// clock, event buses, furnace modes, energy, a recording analytics adapter, a
// recording board service and the completion events of the manufactures),
// frames pumped with a chosen delta time, and components read back through the
// typed lookups.
//
//     test::LocationWorld world;
//     world.Start(test::TestLocation{}.Build());   // the real start-up from a
//     configuration world.RequestUpgrade("sawmill", true, +1);
//     world.Frame(0.5f);
//     EXPECT_EQ(world.Building("sawmill")->Get<UpgradeLevelComponent>().Index,
//     2);
//
// Without Start the world is empty: CreateLocation() makes a bare location
// entity and tests add the entities they need. The world is initialised by the
// first Initialize, CreateLocation, Start or Frame: the systems are made then,
// take their services and start watching the entities, as in the game, where
// the world is set up before the location start-up fills it. So extra services
// are bound (Bind) before, and entities created after. Several worlds may share
// one device storage, as successive starts of the game do. The world is
// compiled once, in the test library thaw_test_location_world, which a test
// program that includes it links.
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
#include "game/ecs/systems/buildings/FurnaceModeProvider.h"
#include "game/ecs/systems/manufacture/CompleteManufactureEventHandler.h"
#include "game/ecs/systems/manufactureview/ReadyToProcessManufactures.h"
#include "game/ecs/systems/time/LocationTimeService.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/StatusesContainer.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/foundation/time/DeltaTimeProvider.h"
#include "game/services/analytics/IAnalyticsAdapter.h"
#include "tests/support/RecordingViews.h"
#include "tests/support/SceneTestUtil.h"

namespace game {
class LocationContextStartHandler;
}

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
        std::shared_ptr<eng::MemoryStorage> sharedStorage = std::make_shared<eng::MemoryStorage>());
    ~LocationWorld();
    LocationWorld(const LocationWorld&) = delete;
    LocationWorld& operator=(const LocationWorld&) = delete;

    // Binds a further service; only before the world is initialised.
    template <class T, class... I> void Bind(std::shared_ptr<T> service) {
        container.BindInstance(std::move(service)).template As<I...>();
    }

    // Adds the simulation features (their systems take their services now); once.
    // Frame and Start call it.
    void Initialize();

    // Binds the configuration and runs the real location start-up in one frame
    // (of delta 0, so the clock does not move).
    LocationContextStartHandler& Start(std::shared_ptr<const LocationConfig> location);

    // One frame of dt real seconds: the whole simulation runs once.
    void Frame(float dt);
    void Frames(int n, float dt);

    // A bare location entity (flag Location, key "test-location"), for worlds
    // made by hand.
    LocationEntity& CreateLocation(std::string key = "test-location");

    // A level change request, as the building level handler writes it.
    TaskRequestEntity& RequestUpgrade(const std::string& buildingKey, bool immediately, int deltaLevel);

    [[nodiscard]] LocationEntity* Location() const;
    [[nodiscard]] BuildingEntity* Building(const std::string& key) const;
    [[nodiscard]] ResourceManufacturerEntity* Manufacturer(const std::string& key) const;
    [[nodiscard]] ResourcesBufferEntity* Buffer(const std::string& key) const;
    [[nodiscard]] double Count(const std::string& bufferKey) const;

    eng::test::SceneFixture scene; // first: the entity world subscribes to its frames
    std::shared_ptr<eng::MemoryStorage> storage;
    std::shared_ptr<EventBusesProvider> eventBuses;
    std::shared_ptr<RecordingAnalyticsAdapter> analytics;
    std::shared_ptr<RecordingBoardService> boards;
    std::shared_ptr<EnergyProvider> energy;
    std::shared_ptr<ActiveBuildingsGUIDProvider> activeBuildings;
    std::shared_ptr<const StatusesContainer> statuses;
    std::shared_ptr<LocationTimeService> time;
    std::shared_ptr<CompleteManufactureEventHandler> completions;
    std::shared_ptr<ReadyToProcessManufactures> readyManufactures;
    std::shared_ptr<const LocationConfig> config;
    eng::di::Container container;
    std::shared_ptr<EcsContext> ecs = ComposeLocation();
    Contexts& c = ecs->Contexts();

private:
    // The location container's bindings; the entity world is made at once (it
    // numbers the entities from its construction on).
    std::shared_ptr<EcsContext> ComposeLocation();

    bool _initialized = false;
};

} // namespace game::test
