/*
 * Sets up one location's expedition for a test and tears it down again. The constructor sets the
 * clock, builds the roster handler, the reward calculator and the service on shared data, creates
 * the location, then initializes the roster before the service. A test adds colonists and
 * workplaces, lets time pass with Seconds or Minutes, and compares what the live objects report
 * with what the storage holds. Only Seconds runs frames, so a change that needs a tick shows after
 * it and not after Minutes.
 */
#pragma once
// A location's expedition over a real entity world: the roster handler and the expedition service
// as the location binds them, over a device storage that outlives them (a restart makes a new
// world on the same storage), a recording notice queue and the test App's manual clock.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/MemoryStorage.h"
#include "game/foundation/data/DataManager.h"
#include "game/foundation/random/RandomService.h"
#include "game/location/expeditions/AssignColonistsOnExpeditionHandler.h"
#include "game/location/expeditions/ExpeditionService.h"
#include "tests/support/LocationWorld.h"

namespace game::test {

class RecordingNoticeQueue final : public INotifiedElementsQueue {
public:
    [[nodiscard]] const std::list<Entry>& ElementsQueue() const override { return entries; }
    void Put(Entry entry) override { entries.push_back(std::move(entry)); }
    void MarkHandled(const Entry& entry) override { entries.remove(entry); }

    // The index must be below the number of entries, as the walk along the list is not checked.
    // The result is null if the entry holds another kind of notice, and it points into the entry,
    // so it should not be used once that entry is handled.
    [[nodiscard]] const NotifiedRewardElementQueueItem* Reward(size_t index) const {
        auto it = entries.begin();
        std::advance(it, static_cast<long>(index));
        return dynamic_cast<const NotifiedRewardElementQueueItem*>((*it)->data.get());
    }

    std::list<Entry> entries;
};

class ExpeditionWorld {
public:
    static constexpr const char* LocationId = "test-location";

    explicit ExpeditionWorld(
        std::shared_ptr<eng::MemoryStorage> device = std::make_shared<eng::MemoryStorage>(),
        ExpeditionLocationConfig expedition = {},
        eng::DateTime now = eng::DateTime(2024, 1, 1, 12, 0, 0, 0, eng::DateTimeKind::Utc))
        : storage(device), world(device) {
        // The clock is set before anything loads, because the progress of a saved expedition is
        // worked out from the current time.
        clock().SetUtcNow(now);
        auto location = std::make_shared<LocationConfig>();
        location->locationId = LocationId;
        config = std::make_shared<const ExpeditionLocationConfig>(std::move(expedition));
        data = std::make_shared<DataManager>(storage);
        // The scene config is a member of the location config. This form of shared_ptr points at
        // the member but shares ownership of the whole, so the config lives as long as the handler
        // needs it.
        roster = std::make_shared<AssignColonistsOnExpeditionHandler>(
            location, world.ecs, std::shared_ptr<const ExpeditionSceneConfig>(config, &config->scene), data,
            std::make_shared<RandomService>(1));
        calculator = std::make_shared<ExpeditionRewardCalculator>(world.ecs, config);
        service = std::make_shared<ExpeditionService>(location, roster, calculator, queue, data,
                                                      world.scene.t.app().ClockPtr());
        world.CreateLocation();
        roster->Initialize();
        service->Initialize();
    }
    // The service goes first because it uses the roster. Both are disposed while the entity world
    // is still whole, since members are destroyed only after this body ends.
    ~ExpeditionWorld() {
        service->Dispose();
        roster->Dispose();
    }

    [[nodiscard]] eng::ManualClock& clock() { return world.scene.t.clock(); }
    // Real seconds pass on the device clock and in frames of one second.
    void Seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The clock moves before the frame, so the frame already sees the new second. In the
            // other order, a tick would lag one second behind.
            clock().Advance(eng::TimeSpan::FromSeconds(1));
            world.Frame(1);
        }
    }
    // Moves the clock only. Work done per frame notices the jump at the next call of Seconds,
    // which makes long waits cheap.
    void Minutes(double minutes) { clock().Advance(eng::TimeSpan::FromMinutes(minutes)); }

    // Without a workplace the link component is left out altogether, which makes the colonist
    // idle, not tied to an empty key.
    ColonistsEntity& Colonist(const std::string& key, const std::string& workplace = "") {
        ColonistsEntity& colonist = *world.c.colonists.CreateEntity();
        colonist.Add<KeyComponent>(key);
        if (!workplace.empty()) colonist.Add<LinkedResourceManufacturerKey>(workplace);
        return colonist;
    }
    ResourceManufacturerEntity& Workplace(const std::string& key, bool visible) {
        ResourceManufacturerEntity& manufacturer = *world.c.resourceManufacturer.CreateEntity();
        manufacturer.Add<KeyComponent>(key);
        manufacturer.Set<Visible>(visible);
        return manufacturer;
    }

    // Returns a copy, so a test can hold one draw while the roster changes.
    [[nodiscard]] std::vector<std::string> Roster() const { return roster->ColonistsInExpedition().Items(); }
    [[nodiscard]] std::string StoredModel() const {
        return storage->GetString(std::string(ExpeditionService::KeyPrefix) + LocationId);
    }
    [[nodiscard]] std::string StoredRoster() const {
        return storage->GetString(std::string(AssignColonistsOnExpeditionHandler::KeyPrefix) + LocationId);
    }

    // Members are destroyed in reverse order, so the service and the roster go before the world
    // they work on, and the storage goes after it.
    std::shared_ptr<eng::MemoryStorage> storage;
    LocationWorld world;
    std::shared_ptr<const ExpeditionLocationConfig> config;
    std::shared_ptr<DataManager> data;
    // Created here and not in the constructor's body, where the service already needs it.
    std::shared_ptr<RecordingNoticeQueue> queue = std::make_shared<RecordingNoticeQueue>();
    std::shared_ptr<AssignColonistsOnExpeditionHandler> roster;
    std::shared_ptr<ExpeditionRewardCalculator> calculator;
    std::shared_ptr<ExpeditionService> service;
};

} // namespace game::test
