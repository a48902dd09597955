/*
 * Gives a test real reward services over in-memory parts and lets it read back what they did. The
 * test puts buffers and manufacturers straight into the entity contexts, the container makes the
 * services when they are resolved, and results are read as buffer counts and recorded analytics
 * events. The derived world resolves and starts the queue handler during its own construction, so
 * entries put by the test meet a handler that is already initialized. Member order matters: the
 * storage comes before what is built over it, and the container comes last in the base.
 */
#pragma once
// A location for the reward tests: the device storage, the gems, the entity world with resource
// buffers added by hand, the buses, a recording analytics adapter and the location's container
// with the reward services bound as the location installer binds them; and a world that runs the
// location's queue processing over it.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/storage/MemoryStorage.h"
#include "game/board/model/GemService.h"
#include "game/ecs/context/EcsContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/ecs/save/LocationSaveHandler.h"
#include "game/foundation/contracts/ActualResourceProcessConfig.h"
#include "game/foundation/contracts/ILocationStarsProgress.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/gui/popups/IPopupsController.h"
#include "game/services/analytics/IAnalyticsAdapter.h"
#include "game/ui/indicators/rewards/ManufactureResourceRateProvider.h"
#include "game/ui/indicators/rewards/NotifiedElementsQueue.h"
#include "game/ui/indicators/rewards/ProcessQueueElementsHandler.h"
#include "game/ui/indicators/rewards/RewardGiveHandler.h"
#include "tests/support/SceneTestUtil.h"

namespace game::test {

class RecordingAnalytics final : public IAnalyticsAdapter {
public:
    struct Sent {
        std::string name;
        AnalyticsParams params;
    };
    void SendEvent(const EventBase& e) override { sent.push_back({e.Name(), e.Params}); }
    // The network is dropped: both overloads end in the same list, so an event sent to two
    // networks one by one is recorded twice.
    void SendEvent(AnalyticsNetwork, const EventBase& e) override { SendEvent(e); }

    std::vector<Sent> sent;
};

struct RewardWorld {
    // Worlds given the same storage object work over one set of stored data; the default gives a
    // world its own. The members built over the storage read it from the member, since the
    // parameter is empty after the move.
    explicit RewardWorld(
        std::string locationId = "location-1",
        std::shared_ptr<eng::MemoryStorage> sharedStorage = std::make_shared<eng::MemoryStorage>())
        : storage(std::move(sharedStorage)) {
        // The id is set through this non-const pointer, because the member and the binding see the
        // config as const.
        auto location = std::make_shared<LocationConfig>();
        location->locationId = std::move(locationId);
        config = location;
        container.BindInstance(config);
        container.BindInstance(ecs).As<IEcsContext>();
        container.BindInstance(data).As<IDataManager>();
        container.BindInstance(gems).As<IGemService>();
        container.BindInstance(buses).As<IEventBusesProvider>();
        container.BindInstance(analytics).As<IAnalyticsAdapter>();
        container.BindInstance(saveHandler).As<ILocationSaveHandler>();
        container.Bind<ManufactureResourceRateProvider>().As<IResourceRateProvider>().AsSingle();
        // The handler takes the container's address, so the world must stay where it was
        // constructed for as long as the handler is used.
        container.Bind<RewardGiveHandler>()
            .As<IRewardGiveHandler, eng::rx::IDisposable>()
            .AsSingle()
            .WithArguments(&container);
        // Bound as a single instance, so that what the test puts in is what the services resolving
        // the same interface see.
        container.Bind<NotifiedElementsQueue>().As<INotifiedElementsQueue>().AsSingle();
    }

    // A limit left out adds no component, which is not the same as a limit of 0. Keys are not
    // checked for duplicates, so give each buffer its own or Count cannot tell them apart.
    ResourcesBufferEntity* AddBuffer(const std::string& key, const std::string& resource, double count,
                                     std::optional<double> max = std::nullopt,
                                     std::optional<double> tooMax = std::nullopt) {
        ResourcesBufferEntity* buffer = c.resourcesBuffer.CreateEntity();
        buffer->Add<ResourcesBufferKey>(key);
        buffer->Add<ResourceKeyComponent>(resource);
        buffer->Add<ResourcesCountComponent>(count);
        if (max) buffer->Add<MaxResourcesCountComponent>(*max);
        if (tooMax) buffer->Add<TooMaxResourcesCountComponent>(*tooMax);
        return buffer;
    }
    // A manufacturer making `amount` per cycle of `duration` seconds into the buffer.
    ResourceManufacturerEntity* AddManufacturer(const std::string& bufferKey, double amount, float duration,
                                                bool visible = true) {
        ResourceManufacturerEntity* manufacturer = c.resourceManufacturer.CreateEntity();
        auto out = std::make_shared<std::vector<ResourceOutInfo>>();
        // The resource made is "res" whatever the buffer holds; the buffer key says where it goes.
        // The input list below is empty, so a cycle uses up nothing. An amount of 10 with a
        // duration of 5 describes 2 a second.
        out->push_back(ResourceOutInfo{{"res", amount}, bufferKey});
        manufacturer->Add<ManufactureResourcesInfoComponent>(
            std::make_shared<const std::vector<ResourceInInfo>>(), std::move(out), duration);
        manufacturer->Set<Visible>(visible);
        return manufacturer;
    }
    // The key must belong to a buffer added before, as the entity found is used without a check.
    [[nodiscard]] double Count(const std::string& bufferKey) const {
        return GetEntityWithResourcesBufferKey(c.resourcesBuffer, bufferKey)
            ->Get<ResourcesCountComponent>()
            .Value;
    }

    eng::test::SceneFixture scene; // first: the entity world subscribes to its frames
    std::shared_ptr<eng::MemoryStorage> storage;
    // Initializers run in declaration order: data needs the storage, gems needs data, and c below
    // refers into ecs. Moving one above what it reads would use a member not yet constructed.
    std::shared_ptr<DataManager> data = std::make_shared<DataManager>(storage);
    std::shared_ptr<GemService> gems = std::make_shared<GemService>(data);
    std::shared_ptr<EcsContext> ecs = std::make_shared<EcsContext>(storage, nullptr);
    Contexts& c = ecs->Contexts();
    std::shared_ptr<EventBusesProvider> buses = std::make_shared<EventBusesProvider>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<LocationSaveHandler> saveHandler = std::make_shared<LocationSaveHandler>();
    std::shared_ptr<const LocationConfig> config;
    // Declared last, so it is destroyed first, while the objects bound into it are still held by
    // the members above.
    eng::di::Container container;
};

// The location's queue processing over the reward world, with the popups controller (and the stars)
// the test gives, if any.
struct QueueWorld : RewardWorld {
    explicit QueueWorld(std::string locationId = "location-1",
                        std::shared_ptr<eng::MemoryStorage> shared = std::make_shared<eng::MemoryStorage>(),
                        std::shared_ptr<IPopupsController> popups = nullptr,
                        std::shared_ptr<ILocationStarsProgress> stars = nullptr)
        : RewardWorld(std::move(locationId), std::move(shared)) {
        // Bound only when given, so without them the container has no binding at all rather than a
        // null one. This must come before the Resolve below, which constructs the handler.
        if (popups) container.BindInstance(popups).As<IPopupsController>();
        if (stars) container.BindInstance(stars).As<ILocationStarsProgress>();
        container.Bind<ProcessQueueElementsHandler>()
            .As<eng::di::IInitializable, eng::rx::IDisposable>()
            .AsSingle()
            .WithArguments(&container);
        // The binding exposes the handler by its interfaces, so it is resolved as one of them and
        // cast back to the concrete type the tests call.
        handler = std::dynamic_pointer_cast<ProcessQueueElementsHandler>(
            container.Resolve<eng::di::IInitializable>());
        queue = container.Resolve<INotifiedElementsQueue>();
        handler->Initialize();
    }
    // Runs before the members and the base are destroyed, so the handler lets go while the queue,
    // the buses and the container still exist.
    ~QueueWorld() { handler->Dispose(); }

    // Returns the wrapper that was queued, so the test can follow that same entry while it is
    // processed.
    std::shared_ptr<QueueElementWrapper> Put(std::shared_ptr<NotifiedElementQueueItem> item) {
        auto entry = std::make_shared<QueueElementWrapper>(std::move(item));
        queue->Put(entry);
        return entry;
    }
    std::shared_ptr<QueueElementWrapper> PutReward(std::vector<RewardInfo> rewards,
                                                   std::string source = "quests") {
        auto item = std::make_shared<NotifiedRewardElementQueueItem>();
        item->rewards = std::move(rewards);
        item->source = std::move(source);
        return Put(item);
    }
    // The reward_amount of each "reward" event sent, in order.
    [[nodiscard]] std::vector<float> ReportedAmounts() const {
        // Other events are skipped: "reward" with 5, "other", then "reward" with 3 gives {5, 3}. A
        // "reward" event must carry reward_amount as a float, since the value is read without a
        // check.
        std::vector<float> amounts;
        for (const auto& sent : analytics->sent)
            if (sent.name == "reward")
                amounts.push_back(std::get<float>(*sent.params->Find("reward_amount")));
        return amounts;
    }

    std::shared_ptr<ProcessQueueElementsHandler> handler;
    std::shared_ptr<INotifiedElementsQueue> queue;
};

} // namespace game::test
