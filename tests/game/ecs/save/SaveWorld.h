/*
 * Builds the worlds that the save tests write from and load into; component values change only
 * when a test or a service writes them. MakeLocationConfig supplies the keys, and the builders of
 * World create entities under such keys and link them by pointer or id. Its lookups find them
 * again by key or linked id, so an entity must be built before it is looked up.
 * FakeColonistsProvider goes through World::Colonist, which gives a colonist made during a load
 * the same shape as one made by a test. JournalingStorage shows the order of string reads, string
 * writes and flushes.
 */
#pragma once
// Fixtures of the location save tests: the test location's configuration, an entity world built by
// hand as start-up builds it, a navigation agent and a colonists provider that record what they are
// told, and a device storage that journals its writes and flushes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/storage/KeyValueStorage.h"
#include "engine/storage/MemoryStorage.h"
#include "game/ecs/context/EcsContext.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/AgentContracts.h"
#include "game/foundation/contracts/LocationConfig.h"
#include "game/foundation/contracts/LocationServiceContracts.h"
#include "game/foundation/contracts/SimpleManufactureConfig.h"

namespace game::test {

// Buffers "wood-buffer", "food-buffer", "stone-buffer"; buildings "sawmill" (workers "saw-1",
// "shared"), "kitchen" (workers "shared", "cook-1") and "house" (no level configuration).
inline std::shared_ptr<const LocationConfig> MakeLocationConfig(std::string locationId = "location-1") {
    auto buffers = std::make_shared<ResourcesBufferContainer>();
    // This order matters: saved buffers are listed in it, whatever order their entities were made
    // in.
    for (const char* key : {"wood-buffer", "food-buffer", "stone-buffer"})
        buffers->items.push_back(BufferResourceInfo{key, "res", false, 0, 0, ""});

    auto manufacture = [](std::vector<std::string> workers) {
        auto config = std::make_shared<SimpleManufactureConfig>();
        config->workerIds = std::move(workers);
        return AssetRef<SimpleManufactureConfig>(std::move(config));
    };
    auto buildings = std::make_shared<BuildingsConfig>();
    BuildingsStateConfig sawmill;
    sawmill._id = "sawmill";
    // "shared" is also a worker of the kitchen, so that tests can check a manufacturer used by two
    // buildings is saved once.
    sawmill.manufactureConfig = manufacture({"saw-1", "shared"});
    BuildingsStateConfig kitchen;
    kitchen._id = "kitchen";
    kitchen.manufactureConfig = manufacture({"shared", "cook-1"});
    BuildingsStateConfig house;
    house._id = "house";
    // The braces copy the three structs, so their fields must be filled in before this line.
    buildings->_buildings = {sawmill, kitchen, house};

    auto config = std::make_shared<LocationConfig>();
    config->locationId = std::move(locationId);
    config->resourcesBufferContainer = AssetRef<ResourcesBufferContainer>(std::move(buffers));
    config->locationState = AssetRef<BuildingsConfig>(std::move(buildings));
    return config;
}

// Remembers the last position and rotation it was given and counts the calls. A destination is
// ignored, so the agent moves only through SetPosition.
class FakeAgent final : public IAgent {
public:
    [[nodiscard]] eng::rx::ReactiveProperty<float>& Speed() override { return _speed; }
    [[nodiscard]] eng::Vector3 Velocity() const override { return {}; }
    [[nodiscard]] eng::Vector3 Destination() const override { return {}; }
    [[nodiscard]] bool AvoidObstacles() const override { return false; }
    void SetAvoidObstacles(bool) override {}
    void Initialize(int64_t) override {}
    void SetAgentLayerMask(int) override {}
    void SetDestination(std::optional<eng::Vector3>) override {}
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<eng::Vector3>& Position() const override {
        return _position;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<eng::Quaternion>& Rotation() const override {
        return _rotation;
    }
    void SetPosition(eng::Vector3 position) override {
        _position.SetValueAndForceNotify(position);
        // Counts calls, not changes: setting the same position twice gives 2.
        ++positionSets;
    }
    void SetRotation(eng::Quaternion rotation) override {
        _rotation.SetValueAndForceNotify(rotation);
        ++rotationSets;
    }
    void Dispose() override {}

    int positionSets = 0;
    int rotationSets = 0;

private:
    eng::rx::ReactiveProperty<float> _speed{0.0f};
    eng::rx::ReactiveProperty<eng::Vector3> _position{eng::Vector3{}};
    eng::rx::ReactiveProperty<eng::Quaternion> _rotation{eng::Quaternion::Identity()};
};

// What a processor of a test manufacturer is doing.
struct ProcessorState {
    // Picks exactly one of two flags: processing when true, waiting to start when false.
    bool running = false;
    // Copied as it is, so a waiting processor may also carry progress, as in {false, 0.6f}.
    float factor = 0;
};

// A location's entity world as start-up leaves it, built entity by entity. No system runs.
struct World {
    explicit World(std::shared_ptr<eng::KeyValueStorage> storage)
        : ecs(std::make_shared<EcsContext>(std::move(storage), nullptr)), c(ecs->Contexts()) {}

    LocationEntity& Location(eng::DateTime time) {
        // Has to come first, since the next line dereferences the location entity.
        c.location.SetLocation(true);
        LocationEntity& location = *c.location.GetLocationEntity();
        location.Replace<CurrentTimeComponent>(time);
        location.Replace<DayDurationComponent>(600.0f);
        return location;
    }

    // The key is not checked against the configuration, nor the count against the maximum of 1000,
    // so a test can make a buffer that no configuration names.
    ResourcesBufferEntity& Buffer(const std::string& key, double count) {
        ResourcesBufferEntity& buffer = *c.resourcesBuffer.CreateEntity();
        buffer.Add<ResourcesBufferKey>(key);
        buffer.Add<ResourceKeyComponent>("res");
        buffer.Add<MaxResourcesCountComponent>(1000.0);
        buffer.Add<ResourcesCountComponent>(count);
        return buffer;
    }

    BuildingEntity& Building(const std::string& key, bool visible, int level = 0) {
        BuildingEntity& building = *c.building.CreateEntity();
        building.Add<KeyComponent>(key);
        building.Add<UpgradeLevelComponent>(level);
        building.Add<MaxLevelComponent>(5);
        building.Set<Visible>(visible);
        return building;
    }

    // Makes one processor for each state, in the same order, so index 0 of the link list is the
    // first state. An empty list gives a manufacturer without processors.
    ResourceManufacturerEntity& Manufacturer(const std::string& key,
                                             const std::vector<ProcessorState>& states) {
        ResourceManufacturerEntity& manufacturer = *c.resourceManufacturer.CreateEntity();
        manufacturer.Add<KeyComponent>(key);
        std::vector<ResourceProcessorEntity*> processors;
        for (const ProcessorState& state : states) {
            ResourceProcessorEntity& processor = *c.resourceProcessor.CreateEntity();
            processor.Add<KeyComponent>(key);
            // The links run both ways: a processor holds its manufacturer's id, and the
            // manufacturer holds pointers to its processors.
            processor.Add<ManufacturerSourceComponent>(manufacturer.Get<IdComponent>().Value);
            processor.Add<DurationComponent>(30.0f);
            processor.Add<ResourceOutComponent>("wood");
            processor.Add<ReadyFactorComponent>(state.factor);
            processor.Set<ProcessingComponent>(state.running);
            processor.Set<WaitStartComponent>(!state.running);
            processors.push_back(&processor);
        }
        // Added even when the list is empty, so reading the component works for every manufacturer
        // made here.
        manufacturer.Add<ResourceProcessorLinkComponent>(std::move(processors));
        return manufacturer;
    }

    // A colonist as the colonists provider makes one: the colonist, its navigation agent (moved by
    // a FakeAgent) and its stats entity.
    ColonistsEntity& Colonist(const std::string& key) {
        AgentEntity& agent = *c.agent.CreateEntity();
        auto navigation = std::make_shared<FakeAgent>();
        // The test keeps its own reference to the fake, which the entity holds only as part of a
        // component, and can read its counters after a load.
        agents.push_back(navigation);
        agent.Add<AgentRefComponent>(navigation);
        agent.Add<PositionComponent>(eng::Vector3{});
        agent.Add<RotationComponent>(eng::Quaternion::Identity());
        agent.Add<MaxSpeedComponent>(2.0f);

        ColonistsEntity& colonist = *c.colonists.CreateEntity();
        ColonistsStatsEntity& stats = *c.colonistsStats.CreateEntity();
        // Colonist and stats refer to each other by id, so both entities must exist before either
        // link is made.
        stats.Add<LinkedColonistIdComponent>(colonist.Get<IdComponent>().Value);
        // Full satiety and 36.6 are the start values; a test sets or loads another number to see
        // what a save carries.
        stats.Add<SatietyComponent>(1.0f);
        stats.Add<TemperatureComponent>(36.6f);

        colonist.Add<KeyComponent>(key);
        colonist.Add<LinkedAgent>(&agent);
        colonist.Add<LinkedColonistStatsId>(stats.Get<IdComponent>().Value);
        colonist.Add<PositionComponent>(eng::Vector3{});
        colonist.Add<RotationComponent>(eng::Quaternion::Identity());
        colonist.Add<ViewIdComponent>("view-default");
        colonist.Set<FollowByAgentComponent>(true);
        return colonist;
    }

    // Dereferences the lookup result, so the buffer must exist. BuildingAt and StatsOf ask the
    // same of their entities.
    [[nodiscard]] double Count(const std::string& bufferKey) const {
        return GetEntityWithResourcesBufferKey(c.resourcesBuffer, bufferKey)
            ->Get<ResourcesCountComponent>()
            .Value;
    }
    [[nodiscard]] BuildingEntity& BuildingAt(const std::string& key) const {
        return *GetEntityWithKey(c.building, key);
    }
    // Returns a pointer, unlike the other lookups, so a test can check for null whether a colonist
    // was created.
    [[nodiscard]] ColonistsEntity* ColonistAt(const std::string& key) const {
        return GetEntityWithKey(c.colonists, key);
    }
    // Searches from the stats side, by the colonist's id, and does not use the stats id stored on
    // the colonist.
    [[nodiscard]] ColonistsStatsEntity& StatsOf(const ColonistsEntity& colonist) const {
        return *GetEntityWithLinkedColonistId(c.colonistsStats, colonist.Get<IdComponent>().Value);
    }

    // Declared before `c`, whose initialiser calls ecs->Contexts(). In the reverse order, `c`
    // would be set from a pointer that is not yet constructed.
    std::shared_ptr<EcsContext> ecs;
    Contexts& c;
    // In order of creation, so back() is the agent of the colonist made last.
    std::vector<std::shared_ptr<FakeAgent>> agents;
};

// Makes colonists in a world, as the colonists module does, and records the keys asked for.
class FakeColonistsProvider final : public IColonistsProvider {
public:
    // Keeps a plain pointer, so the world must outlive the provider.
    explicit FakeColonistsProvider(World& world) : _world(&world) {}

    // The number is the count of earlier requests, including those with a given key: the first
    // call makes "colonist-0", but after a request for "anna" it makes "colonist-1".
    int64_t CreateColonist() override { return CreateColonist("colonist-" + std::to_string(created.size())); }
    // Does not look for an existing colonist: asking twice for one key makes two, so the caller
    // has to check first.
    int64_t CreateColonist(const std::string& guid) override {
        created.push_back(guid);
        ColonistsEntity& colonist = _world->Colonist(guid);
        // Differs from World's own "view-default", so a test can tell whether a saved view id
        // replaced the provider's choice.
        colonist.Replace<ViewIdComponent>("view-chosen-by-provider");
        return colonist.Get<IdComponent>().Value;
    }

    std::vector<std::string> created;

private:
    World* _world;
};

// A device storage in memory that journals "get <key>", "set <key>" and "flush", in call order. A
// flush with changes runs the storage's writers first, as the device's does.
class JournalingStorage final : public eng::KeyValueStorage {
public:
    [[nodiscard]] bool HasKey(std::string_view key) const override { return _inner.HasKey(key); }
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const override {
        return _inner.GetInt(key, defaultValue);
    }
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const override {
        return _inner.GetFloat(key, defaultValue);
    }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        // Reading is const, which is why the journal is mutable. Ints, floats, HasKey and
        // deletions leave no entry.
        journal.push_back("get " + std::string(key));
        return _inner.GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override {
        _inner.SetInt(key, value);
        _changed = true;
    }
    void SetFloat(std::string_view key, float value) override {
        _inner.SetFloat(key, value);
        _changed = true;
    }
    void SetString(std::string_view key, std::string_view value) override {
        journal.push_back("set " + std::string(key));
        _inner.SetString(key, value);
        _changed = true;
    }
    void DeleteKey(std::string_view key) override {
        // Counts as a change even if the key was not there.
        _inner.DeleteKey(key);
        _changed = true;
    }
    void DeleteAll() override {
        _inner.DeleteAll();
        _changed = true;
    }
    void Save() override {
        // The writers may call SetString themselves, so their "set" entries come before "flush".
        // The flag is cleared after they run; cleared earlier, their own writes would set it again
        // and the next Save would run them once more. Setting "a" with a writer that sets "b"
        // gives "set a", "set b", "flush"; a second Save adds only "flush".
        if (_changed) RunBeforeSave();
        _changed = false;
        journal.push_back("flush");
        _inner.Save();
    }

    mutable std::vector<std::string> journal;

private:
    eng::MemoryStorage _inner;
    bool _changed = false;
};

} // namespace game::test
