/*
 * Builds a location in which quests can be run and watched. The constructor binds the data facade,
 * the expedition and the camera into the location's container, wraps the given entries in a
 * configuration and creates the location. Service() adds the quest service and the follow service
 * on first use, and Load() raises the loaded flag of the save handler that the quest service was
 * given. Tests then move time with Frames and Seconds, add entities with Building and Buffer, and
 * read the outcome from Shown, the queue or the camera's calls. The storage device can be passed
 * in, so a test may fill it before the world exists.
 */
#pragma once
// The quests of a location over a real entity world: the location's container with the data
// facade, a recording notice queue, the expedition as a stand-in, the real quest provider, service
// and follow service, and the save switchboard the test turns on.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/storage/MemoryStorage.h"
#include "game/ecs/save/LocationSaveHandler.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/location/quests/QuestFollowService.h"
#include "game/meta/quests/QuestModels.h"
#include "game/meta/quests/QuestService.h"
#include "game/meta/quests/QuestsConfigProvider.h"
#include "tests/game/location/expeditions/ExpeditionWorld.h"
#include "tests/support/LocationWorld.h"

namespace game::test {

// Only the start time matters to the quests.
class StubExpedition final : public IExpeditionService {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& HasActualExpedition() const override {
        return flag;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& HasExpedition() const override {
        return flag;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>&
    ExpeditionMinutesDuration() const override {
        return number;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& ExpeditorsMaxCount() const override {
        return count;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<eng::DateTime>& ExpeditionStart() const override {
        return start;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& ExpeditionFactor() const override {
        return number;
    }
    // The rewards are ignored. The start moves on by one minute, so two calls in a row leave two
    // different values and a watcher of the property has a change to see.
    bool TryStartExpedition(const std::vector<ReadyRewardInfo>&) override {
        start.SetValue(start.Value() + eng::TimeSpan::FromMinutes(1));
        return true;
    }
    void SetDuration(float) override {}
    bool TryExceptExpedition() override { return false; }
    void ClaimExpedition() override {}

    eng::rx::ReactiveProperty<bool> flag{false};
    eng::rx::ReactiveProperty<float> number{0.0f};
    eng::rx::ReactiveProperty<int> count{0};
    eng::rx::ReactiveProperty<eng::DateTime> start{eng::DateTime::MinValue()};
};

// Keeps the focus requests as text in the order they came: "build " plus the key for a building,
// "world" for the whole location.
class RecordingCamera final : public ICameraContextSwitchController {
public:
    void FocusOnBuild(const std::string& key) override { calls.push_back("build " + key); }
    void FocusOnWorld() override { calls.push_back("world"); }
    std::vector<std::string> calls;
};

// Fills just the four fields the quest tests vary; the other fields of the model keep their
// defaults. Without the last argument the quest has an empty rewards text.
inline QuestSerializableModel Entry(std::string id, std::string type, std::string task,
                                    std::string rewards = "") {
    QuestSerializableModel entry;
    entry.Id = std::move(id);
    entry.QuestType = std::move(type);
    entry.TaskModel = std::move(task);
    entry.Rewards = std::move(rewards);
    return entry;
}

class QuestWorld {
public:
    static constexpr const char* LocationId = "location-1";

    // The entries are moved into the configuration. The device goes to both the data facade and
    // the location world, so what one of them saves is there for the other.
    explicit QuestWorld(std::vector<QuestSerializableModel> entries,
                        std::shared_ptr<eng::MemoryStorage> device = std::make_shared<eng::MemoryStorage>())
        : storage(device), world(device) {
        data = std::make_shared<DataManager>(storage);
        UiInputBus::Initialize(*world.eventBuses);
        // The bindings are made before CreateLocation and before any quest service exists, so
        // whatever is resolved from the container later finds these instances.
        world.container.BindInstance(std::shared_ptr<IDataManager>(data)).As<IDataManager>();
        world.container.BindInstance(expedition).As<IExpeditionService>();
        world.container.BindInstance(camera).As<ICameraContextSwitchController>();
        auto config = std::make_shared<QuestsConfig>();
        config->_location = LocationId;
        config->_quests = std::move(entries);
        // The provider receives the plain address of the container. The container is part of
        // world, so world has to outlive the provider.
        quests = std::make_shared<QuestsConfigProvider>(&world.container, QuestsList{config});
        world.CreateLocation();
    }
    // Takes things down in the reverse of their creation: the follow service, which was given the
    // quest service, goes first, then the quest service, then the provider it was built on. A test
    // that never called Service() has neither of the first two, hence the checks.
    ~QuestWorld() {
        if (follow) follow.reset();
        if (service) service->Dispose();
        quests->Dispose();
    }

    // The quest service as the quest installer binds it, initialised.
    QuestService& Service() {
        // The first call builds both services and later calls return the same one, so a test may
        // call this freely without initialising anything twice.
        if (!service) {
            service = std::make_shared<QuestService>(quests, saveHandler, world.analytics, queue,
                                                     QuestServiceLocationId{LocationId});
            service->Initialize();
            // The follow service is made from the quest service after that one has been
            // initialised.
            follow = std::make_shared<QuestFollowService>(service, &world.container);
            follow->Initialize();
        }
        return *service;
    }
    // Until this is called the tests are in the state before the load; several of them check that
    // nothing is reported up to that point.
    void Load() { saveHandler->WasLoaded().SetValue(true); }
    // Short steps of a sixtieth of a second, where Seconds takes steps of one whole second:
    // Frames(60) and Seconds(1) cover about the same time in 60 steps and in one.
    void Frames(int n) { world.Frames(n, 1.0f / 60); }
    void Seconds(int n) { world.Frames(n, 1.0f); }

    // Reads the service directly and does not create it, so Service() must have been called
    // before.
    [[nodiscard]] std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const QuestPtr& q : service->QuestsToShow())
            ids.push_back(q->Id);
        return ids;
    }
    [[nodiscard]] std::shared_ptr<BaseQuestModel> Quest(const std::string& id) {
        return quests->LoadQuest(LocationId, id);
    }

    // The entity is created in the building context of the world; the reference lets a test add
    // more components, such as a board key or a title.
    BuildingEntity& Building(const std::string& key, int level, bool visible) {
        BuildingEntity& building = *world.c.building.CreateEntity();
        building.Add<KeyComponent>(key);
        building.Add<UpgradeLevelComponent>(level);
        building.Set<Visible>(visible);
        return building;
    }
    ResourcesBufferEntity& Buffer(const std::string& resource, double count) {
        ResourcesBufferEntity& buffer = *world.c.resourcesBuffer.CreateEntity();
        buffer.Add<ResourceKeyComponent>(resource);
        buffer.Add<ResourcesCountComponent>(count);
        return buffer;
    }

    std::shared_ptr<eng::MemoryStorage> storage;
    // The order of the members matters: they are destroyed from the last to the first, so the
    // services and the provider go before the world whose container they were given.
    LocationWorld world;
    std::shared_ptr<DataManager> data;
    std::shared_ptr<StubExpedition> expedition = std::make_shared<StubExpedition>();
    std::shared_ptr<RecordingCamera> camera = std::make_shared<RecordingCamera>();
    std::shared_ptr<RecordingNoticeQueue> queue = std::make_shared<RecordingNoticeQueue>();
    std::shared_ptr<LocationSaveHandler> saveHandler = std::make_shared<LocationSaveHandler>();
    std::shared_ptr<QuestsConfigProvider> quests;
    std::shared_ptr<QuestService> service;
    std::shared_ptr<QuestFollowService> follow;
};

} // namespace game::test
