/*
 * Drives the component that loads and saves a settlement through scenes, frames and focus events,
 * on storage that can drop whatever was not flushed. A LocationScene builds the world, the
 * switches and a container, and Inject puts the driver on a scene object and hands it those.
 * ShouldLoad then applies the stored texts within the call, and five frames later the input lock
 * is released and WasLoaded rises. ShouldHandleSave lets focus losses write the texts back, and
 * once the load has settled, storage flushes and building level changes do so too. Several tests
 * build a second scene on the same storage to see what a later run would find.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/FrameCommit.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/save/LocationProgressInspectorHandler.h"
#include "game/ecs/save/LocationSaveHandler.h"
#include "game/gui/input/TouchLocker.h"
#include "tests/game/ecs/save/SaveWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"

namespace game {
namespace {

using Handler = LocationProgressInspectorHandler;
using test::MakeLocationConfig;

// Listed in the order in which a load reads the texts, which one test compares entry by entry.
// Saving uses another order: buffers, buildings, manufacture, location, colonists.
// ColonistsStatsDataKey is left out because no text is written under it.
const std::vector<std::string_view> AllPrefixes = {Handler::LocationDataKey, Handler::BufferDataKey,
                                                   Handler::BuildingDataKey, Handler::ManufactureDataKey,
                                                   Handler::ColonistsDataKey};

// The part after the prefix equals the driver's SaveHandlerKey, "l:location-1" by default, so each
// location has its own set of keys in a shared storage.
[[nodiscard]] std::string KeyOf(std::string_view prefix, const std::string& locationId = "location-1") {
    return std::string(prefix) + "l:" + locationId;
}

// The count comes from a static call and is not tied to one scene, so tests compare it with the
// value they read at their start, not with zero.
[[nodiscard]] int Lockers() { return TouchLocker::LockersCount().Value(); }

// One location scene: its entity world as start-up left it, the switchboard, a container that binds
// what the driver takes (the colonists provider only when asked), and the driver's scene object.
struct LocationScene {
    // The start-up values double as the expected defaults wherever nothing is loaded: wood 10,
    // kitchen closed at level 0, both processors of saw-1 idle. The storage is passed in so that
    // two scenes can share it.
    explicit LocationScene(std::shared_ptr<eng::KeyValueStorage> sharedStorage,
                           std::string locationId = "location-1", bool withProvider = true)
        : storage(std::move(sharedStorage)), world(storage),
          config(MakeLocationConfig(std::move(locationId))),
          provider(std::make_shared<test::FakeColonistsProvider>(world)) {
        world.Location(eng::DateTime(2023, 1, 1, 9, 0));
        world.Buffer("wood-buffer", 10);
        world.Building("sawmill", true, 0);
        world.Building("kitchen", false, 0);
        world.Manufacturer("saw-1", {{false, 0}, {false, 0}});
        container.BindInstance(world.ecs).As<IEcsContext>();
        container.BindInstance(config);
        container.BindInstance(switches).As<ILocationSaveHandler>();
        container.BindInstance(storage).As<eng::KeyValueStorage>();
        // The provider object exists in either case; leaving out the binding is what makes the
        // driver run without one.
        if (withProvider) container.BindInstance(provider).As<IColonistsProvider>();
    }

    // The scene creates the component, so its dependencies can only arrive afterwards through the
    // container. Input is locked from this call on, and a ShouldLoad that is already true starts
    // the load here.
    Handler& Inject(eng::test::SceneFixture& scene) {
        handler = &scene.Root("LocationProgressInspectorHandler").AddComponent<Handler>();
        container.Inject(*handler);
        return *handler;
    }

    // The settlement a player has made by the time of a save.
    void Play() {
        // Each value set in this method differs from the start-up one, so a later load that
        // applied nothing cannot pass for a good one.
        world.c.location.GetLocationEntity()->Replace<CurrentTimeComponent>(eng::DateTime(2023, 1, 2, 14, 0));
        GetEntityWithResourcesBufferKey(world.c.resourcesBuffer, "wood-buffer")
            ->Replace<ResourcesCountComponent>(77.0);
        world.BuildingAt("kitchen").Set<Visible>(true);
        // With the settlement loaded and saving on, this change commits at once. The time, the
        // wood and the opened kitchen above are then in that commit, while the processors and the
        // colonist below wait for the next flush or focus loss. Moving this line changes what the
        // tests on flushes see.
        world.BuildingAt("kitchen").Replace<UpgradeLevelComponent>(2);
        for (ResourceProcessorEntity* processor : GetEntityWithKey(world.c.resourceManufacturer, "saw-1")
                                                      ->Get<ResourceProcessorLinkComponent>()
                                                      .Value) {
            // Leaves both processors in the middle of their work: no longer waiting, processing, a
            // quarter done.
            processor->Set<WaitStartComponent>(false);
            processor->Set<ProcessingComponent>(true);
            processor->Replace<ReadyFactorComponent>(0.25f);
        }
        world.Colonist("anna").Replace<LinkedBedKeyComponent>("bed-1");
    }

    // Members are initialised in this order, and the world needs the storage and the provider
    // needs the world, so these declarations must not be reordered.
    std::shared_ptr<eng::KeyValueStorage> storage;
    test::World world;
    std::shared_ptr<const LocationConfig> config;
    std::shared_ptr<test::FakeColonistsProvider> provider;
    std::shared_ptr<LocationSaveHandler> switches = std::make_shared<LocationSaveHandler>();
    eng::di::Container container;
    // Null until Inject. The scene's object owns the component, so the pointer must not be used
    // once that object has been destroyed and a frame has run.
    Handler* handler = nullptr;
};

struct LocationProgressInspectorHandlerTest : ::testing::Test {
    // Goes through the app and not through one driver, so each living driver in the scene hears of
    // it.
    void LoseFocus() { scene.t.app().RaiseFocus(false); }

    eng::test::LogCapture log;
    eng::test::SceneFixture scene;
    std::shared_ptr<eng::MemoryStorage> storage = std::make_shared<eng::MemoryStorage>();
};

TEST_F(LocationProgressInspectorHandlerTest, AFirstVisitLoadsNothingThenUnlocksAfterFiveFrames) {
    const int lockersBefore = Lockers();
    LocationScene location(storage);
    Handler& handler = location.Inject(scene);
    EXPECT_EQ(handler.SaveHandlerKey(), "l:location-1");
    EXPECT_EQ(Lockers(), lockersBefore + 1) << "input is locked from injection on";

    // These frames pass before ShouldLoad and must not count: the five settling frames start with
    // the load and not with the injection.
    scene.Frames(3);
    EXPECT_EQ(Lockers(), lockersBefore + 1) << "nothing happens before ShouldLoad";
    location.switches->ShouldLoad().SetValue(true);
    EXPECT_EQ(location.world.Count("wood-buffer"), 10) << "start-up state is kept";
    // Four of the five frames, so the lock and the switch are checked on the last frame before
    // they change.
    scene.Frames(4);
    EXPECT_FALSE(location.switches->WasLoaded().Value());
    EXPECT_EQ(Lockers(), lockersBefore + 1);

    // The lock is free by the time WasLoaded's waiters run.
    int lockersSeenByWaiter = -1;
    auto waiter = location.switches->WasLoaded().Subscribe([&](const bool& loaded) {
        // The count is taken only on the call with true. If that call never came, the value would
        // still be -1 and the check below would fail.
        if (loaded) lockersSeenByWaiter = Lockers();
    });
    scene.Frame();
    EXPECT_TRUE(location.switches->WasLoaded().Value());
    EXPECT_EQ(lockersSeenByWaiter, lockersBefore);
    EXPECT_EQ(Lockers(), lockersBefore);
}

TEST_F(LocationProgressInspectorHandlerTest, TheFirstFocusLossAfterSavingIsOnWritesAllFiveKeysEachFlushed) {
    auto journaling = std::make_shared<test::JournalingStorage>();
    LocationScene location(journaling);
    location.Inject(scene);
    location.switches->ShouldLoad().SetValue(true);
    location.switches->ShouldHandleSave().SetValue(true);
    log.sink().Clear();
    // The load has already left its reads in the journal; from here on it shows the focus loss
    // alone.
    journaling->journal.clear();

    // No frame has run since ShouldLoad, so the load is still settling: a focus loss needs saving
    // to be on, not WasLoaded.
    LoseFocus();
    // Each text gets its own flush, so a kill between two of them keeps the texts written before
    // it.
    EXPECT_EQ(journaling->journal,
              (std::vector<std::string>{"set " + KeyOf(Handler::BufferDataKey), "flush",
                                        "set " + KeyOf(Handler::BuildingDataKey), "flush",
                                        "set " + KeyOf(Handler::ManufactureDataKey), "flush",
                                        "set " + KeyOf(Handler::LocationDataKey), "flush",
                                        "set " + KeyOf(Handler::ColonistsDataKey), "flush"}));
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, "save"));
    // A settlement without colonists is stored as an empty list. The list must be there, because a
    // text without it is refused on loading.
    EXPECT_EQ(journaling->GetString(KeyOf(Handler::ColonistsDataKey), ""), R"({"colonists":[]})");

    journaling->journal.clear();
    scene.t.app().RaiseFocus(true);
    EXPECT_TRUE(journaling->journal.empty()) << "gaining focus writes nothing";
}

TEST_F(LocationProgressInspectorHandlerTest, ASavedSettlementIsAppliedInOrderWithinTheCallThatAsksForIt) {
    {
        LocationScene first(storage);
        first.Inject(scene);
        first.switches->ShouldLoad().SetValue(true);
        first.switches->ShouldHandleSave().SetValue(true);
        first.Play();
        LoseFocus();
        // The scene fixture outlives this block but the world does not, so the driver is
        // destroyed, and a frame run, before the world goes.
        eng::Destroy(&first.handler->gameObject());
        scene.Frame();
    }
    storage->SimulateCrash(); // only what was flushed survives

    auto journaling = std::make_shared<test::JournalingStorage>();
    // The surviving texts are copied into a journaling storage so that the reads of the next load
    // can be listed.
    for (std::string_view prefix : AllPrefixes)
        journaling->SetString(KeyOf(prefix), storage->GetString(KeyOf(prefix)));
    LocationScene second(journaling);
    second.Inject(scene);
    // Drops the entries made by the copying above, leaving the journal to the load.
    journaling->journal.clear();
    second.switches->ShouldLoad().SetValue(true);

    std::vector<std::string> reads;
    for (std::string_view prefix : AllPrefixes)
        reads.push_back("get " + KeyOf(prefix));
    // One read per text and no writes: loading alone stores nothing when all the texts are good.
    EXPECT_EQ(journaling->journal, reads);
    test::World& world = second.world;
    EXPECT_EQ(world.c.location.GetLocationEntity()->Get<CurrentTimeComponent>().Value,
              eng::DateTime(2023, 1, 2, 14, 0));
    EXPECT_EQ(world.Count("wood-buffer"), 77);
    EXPECT_TRUE(world.BuildingAt("kitchen").Is<Visible>());
    EXPECT_EQ(world.BuildingAt("kitchen").Get<UpgradeLevelComponent>().Index, 2);
    for (const ResourceProcessorEntity* processor : GetEntityWithKey(world.c.resourceManufacturer, "saw-1")
                                                        ->Get<ResourceProcessorLinkComponent>()
                                                        .Value) {
        EXPECT_TRUE(processor->Is<ProcessingComponent>());
        EXPECT_FLOAT_EQ(processor->Get<ReadyFactorComponent>().Factor, 0.25f);
    }
    // The new world starts without colonists, so the driver has to ask the provider for anna
    // before it can apply her bed.
    EXPECT_EQ(second.provider->created, std::vector<std::string>{"anna"});
    ASSERT_NE(world.ColonistAt("anna"), nullptr);
    EXPECT_EQ(world.ColonistAt("anna")->Get<LinkedBedKeyComponent>().Value, "bed-1");
    // The state is already in place here, yet WasLoaded stays false until the settling frames have
    // run. Code that waits for the switch must not take it for the moment of applying.
    EXPECT_FALSE(second.switches->WasLoaded().Value());
}

TEST_F(LocationProgressInspectorHandlerTest,
       OnceLoadedEachFlushOfTheStorageTakesTheSettlementAlongSoThatACrashKeepsIt) {
    LocationScene first(storage);
    first.Inject(scene);
    first.switches->ShouldLoad().SetValue(true);
    first.switches->ShouldHandleSave().SetValue(true);
    // Saving is on, but the load has not settled. Unlike a focus loss, a flush by another part
    // takes no settlement text along at this stage.
    storage->Save();
    for (std::string_view prefix : AllPrefixes)
        EXPECT_FALSE(storage->HasKey(KeyOf(prefix)))
            << prefix << ": a flush while the load settles writes none";
    // One frame more than the load needs, so the test does not depend on which frame exactly is
    // the last.
    scene.Frames(Handler::FramesToSettle + 1);
    ASSERT_TRUE(first.switches->WasLoaded().Value());

    // The player builds and earns; then another part of the game flushes its own progress (a
    // reward's mark) and the game is killed before it ever loses the focus.
    first.Play();
    storage->SetInt("Rewardlocation-1quest", 1);
    // The driver adds its changed texts to this flush. That is what brings the processors and the
    // colonist into the save, since Play changed them after the commit made by the kitchen's
    // level.
    storage->Save();
    storage->SimulateCrash();
    // The "save" line belongs to the focus loss, so its absence shows that the flush and the level
    // change did the work.
    EXPECT_FALSE(log.Has(eng::LogLevel::Info, "save")) << "no focus was lost";

    LocationScene second(storage);
    second.Inject(scene);
    second.switches->ShouldLoad().SetValue(true);
    EXPECT_EQ(second.world.Count("wood-buffer"), 77);
    EXPECT_TRUE(second.world.BuildingAt("kitchen").Is<Visible>());
    EXPECT_EQ(second.provider->created, std::vector<std::string>{"anna"});
}

TEST_F(LocationProgressInspectorHandlerTest, AFlushTakesAlongOnlyTheTextsThatChangedAndAFlushOfNothingNone) {
    auto journaling = std::make_shared<test::JournalingStorage>();
    LocationScene location(journaling);
    location.Inject(scene);
    location.switches->ShouldLoad().SetValue(true);
    location.switches->ShouldHandleSave().SetValue(true);
    scene.Frames(Handler::FramesToSettle + 1);
    // Keeps the writes of settlement texts and leaves out the flushes and the reward's own entry.
    // rfind with position 0 looks at the start of the string only, so it works as a prefix test.
    const auto settlementSets = [&journaling] {
        std::vector<std::string> sets;
        for (const std::string& entry : journaling->journal)
            if (entry.rfind("set __location__", 0) == 0) sets.push_back(entry);
        return sets;
    };

    // The kitchen's level change in the middle of the play commits the first texts of this
    // location; the reward's mark then takes along what changed after it.
    journaling->journal.clear();
    location.Play();
    EXPECT_EQ(settlementSets(), (std::vector<std::string>{"set " + KeyOf(Handler::BufferDataKey),
                                                          "set " + KeyOf(Handler::BuildingDataKey),
                                                          "set " + KeyOf(Handler::ManufactureDataKey),
                                                          "set " + KeyOf(Handler::LocationDataKey),
                                                          "set " + KeyOf(Handler::ColonistsDataKey)}));
    journaling->SetInt("Rewardlocation-1quest", 1);
    journaling->journal.clear();
    journaling->Save();
    // The level commit already held the wood at 77, the kitchen and the time. What Play changed
    // after it, the processors and the bed, is all that differs from the stored texts.
    EXPECT_EQ(settlementSets(), (std::vector<std::string>{"set " + KeyOf(Handler::ManufactureDataKey),
                                                          "set " + KeyOf(Handler::ColonistsDataKey)}));

    journaling->journal.clear();
    journaling->Save();
    EXPECT_EQ(journaling->journal, std::vector<std::string>{"flush"}) << "nothing changed, nothing written";

    // Only the wood changed when the next reward's mark is flushed.
    GetEntityWithResourcesBufferKey(location.world.c.resourcesBuffer, "wood-buffer")
        ->Replace<ResourcesCountComponent>(80.0);
    journaling->SetInt("Rewardlocation-1quest2", 1);
    journaling->journal.clear();
    journaling->Save();
    EXPECT_EQ(settlementSets(), std::vector<std::string>{"set " + KeyOf(Handler::BufferDataKey)});

    // The commit rhythm's counters go alone.
    GetEntityWithResourcesBufferKey(location.world.c.resourcesBuffer, "wood-buffer")
        ->Replace<ResourcesCountComponent>(85.0);
    // The connection is held in a variable so that the commit rhythm stays in force for the frame
    // below.
    const eng::Connection committing = eng::CommitChanges(scene.t.app(), journaling, 0);
    journaling->SetInt("playtime", 1);
    journaling->journal.clear();
    scene.Frame();
    // The wood went from 80 to 85 and is not stored yet, but this flush carries no buffer text. A
    // flush made by the commit rhythm leaves the settlement out, whereas a plain Save on the
    // storage takes it along.
    EXPECT_EQ(journaling->journal, std::vector<std::string>{"flush"});
}

// A build or an upgrade writes nothing of its own besides the settlement: its level change commits
// the settlement at once, the price it paid with it, so a game killed right after it comes back with
// both. Only a level that moves commits, and only once the settlement is loaded and saving is on.
TEST_F(LocationProgressInspectorHandlerTest, ABuildingsLevelChangeCommitsTheSettlementAtOnce) {
    struct Case {
        const char* name;
        bool savingOn;
        int kitchenLevel; // the kitchen stands at level 0
        bool committed;
    };
    // The kitchen starts at 0, so 1 is a move and 0 is a replacement by the same value. The third
    // case moves the level too, but with saving off, and so must leave the device without a
    // settlement.
    for (const Case& c : {Case{"built", true, 1, true}, Case{"the same level again", true, 0, false},
                          Case{"before saving is on", false, 1, false}}) {
        SCOPED_TRACE(c.name);
        // A new device for each case, so a commit in one cannot supply the values the next one
        // finds.
        auto device = std::make_shared<eng::MemoryStorage>();
        {
            LocationScene first(device);
            first.Inject(scene);
            first.switches->ShouldLoad().SetValue(true);
            first.switches->ShouldHandleSave().SetValue(c.savingOn);
            scene.Frames(Handler::FramesToSettle + 1);
            // The price taken from the buffer, then the level the build or upgrade asked for.
            GetEntityWithResourcesBufferKey(first.world.c.resourcesBuffer, "wood-buffer")
                ->Replace<ResourcesCountComponent>(4.0);
            first.world.BuildingAt("kitchen").Replace<UpgradeLevelComponent>(c.kitchenLevel);
            device->SimulateCrash(); // killed: only what was flushed survives
            eng::Destroy(&first.handler->gameObject());
            scene.Frame();
        }
        LocationScene second(device);
        second.Inject(scene);
        second.switches->ShouldLoad().SetValue(true);
        EXPECT_EQ(second.world.BuildingAt("kitchen").Get<UpgradeLevelComponent>().Index,
                  c.committed ? c.kitchenLevel : 0);
        // In the committed case both the level and the 4 units left in the buffer come back. In
        // the others nothing was stored, so the second scene shows its start-up values, level 0
        // and 10 units. A level without its price, or a price without its level, would fail here.
        EXPECT_EQ(second.world.Count("wood-buffer"), c.committed ? 4 : 10) << "the price goes with it";
        // The driver goes before the next round builds its own scene, so no driver of an earlier
        // case is left to react.
        eng::Destroy(&second.handler->gameObject());
        scene.Frame();
    }
    EXPECT_EQ(log.Errors(), 0u);
}

TEST_F(LocationProgressInspectorHandlerTest, OnceTheWorldIsBeingTakenDownNeitherAFlushNorAFocusLossWritesIt) {
    LocationScene first(storage);
    first.Inject(scene);
    first.switches->ShouldLoad().SetValue(true);
    first.switches->ShouldHandleSave().SetValue(true);
    scene.Frames(Handler::FramesToSettle + 1);
    first.Play();
    storage->SetInt("Rewardlocation-1quest", 1);
    // Play's level change committed the settlement before the colonist was changed; this flush
    // adds the rest. The last whole settlement is therefore stored before the world is taken down.
    storage->Save();

    // The location is left: its world is taken down (and flushes the storage) while the scene
    // still stands for a few frames, in which the focus is lost and other parts flush theirs.
    storage->SetInt("Rewardlocation-1quest2", 1);
    // From here on a text made from the world would describe an emptied settlement and replace the
    // good one, so neither the focus loss nor the flushes below may write any, although saving is
    // still on.
    first.world.ecs->Dispose();
    LoseFocus();
    storage->SetInt("Rewardlocation-1quest3", 1);
    storage->Save();
    scene.Frames(2);
    EXPECT_FALSE(log.Has(eng::LogLevel::Info, "save"));
    storage->SimulateCrash();

    LocationScene second(storage);
    second.Inject(scene);
    second.switches->ShouldLoad().SetValue(true);
    EXPECT_EQ(second.world.Count("wood-buffer"), 77) << "the last whole settlement stays";
    EXPECT_TRUE(second.world.BuildingAt("kitchen").Is<Visible>());
    EXPECT_EQ(second.world.BuildingAt("kitchen").Get<UpgradeLevelComponent>().Index, 2);
    EXPECT_EQ(second.provider->created, std::vector<std::string>{"anna"});
}

TEST_F(LocationProgressInspectorHandlerTest, ALoadAskedForBeforeInjectionStartsAtInjection) {
    const int lockersBefore = Lockers();
    // A component's value is JSON text inside JSON text, hence the escaped quotes. The 5 differs
    // from the 10 set at start-up, so the check below can tell a load from none.
    storage->SetString(
        KeyOf(Handler::BufferDataKey),
        R"({"bufferInfos":[{"bufferKey":"wood-buffer","bufferComponents":[{"Key":"resource_count","Value":"{\"value\":5}"}]}]})");
    LocationScene location(storage);
    // The switch is raised before anybody listens, so the driver has to look at its current value
    // when injected and not just wait for a change.
    location.switches->ShouldLoad().SetValue(true);
    location.Inject(scene);
    EXPECT_EQ(location.world.Count("wood-buffer"), 5);
    // Exactly the settling count: the load began inside Inject, so no extra frame is needed.
    scene.Frames(Handler::FramesToSettle);
    EXPECT_TRUE(location.switches->WasLoaded().Value());
    EXPECT_EQ(Lockers(), lockersBefore);
}

TEST_F(LocationProgressInspectorHandlerTest, FocusLostBeforeSavingIsOnWritesNothing) {
    // Not JSON, so it cannot be applied, and it serves as a marker: any save would replace it with
    // a real text.
    storage->SetString(KeyOf(Handler::BufferDataKey), "previous");
    LocationScene location(storage);
    location.Inject(scene);
    location.switches->ShouldLoad().SetValue(true); // applying "previous" fails and is logged
    // Taken after the failed load, so that flushes made by the load itself are not counted against
    // the focus losses.
    const size_t flushes = storage->FlushCount();
    log.sink().Clear();

    LoseFocus();
    // The second focus loss comes after the load has settled, which shows that being loaded is not
    // enough without saving switched on.
    scene.Frames(Handler::FramesToSettle);
    LoseFocus();
    EXPECT_EQ(storage->FlushCount(), flushes);
    EXPECT_EQ(storage->GetString(KeyOf(Handler::BufferDataKey)), "previous");
    for (std::string_view prefix : AllPrefixes) {
        if (prefix == Handler::BufferDataKey) continue;
        EXPECT_FALSE(storage->HasKey(KeyOf(prefix))) << prefix;
    }
    EXPECT_FALSE(log.Has(eng::LogLevel::Info, "save"));
}

TEST_F(LocationProgressInspectorHandlerTest, FocusLostWhileTheLoadSettlesWritesTheAppliedState) {
    storage->SetString(
        KeyOf(Handler::BufferDataKey),
        R"({"bufferInfos":[{"bufferKey":"wood-buffer","bufferComponents":[{"Key":"resource_count","Value":"{\"value\":33}"}]}]})");
    LocationScene location(storage);
    location.Inject(scene);
    location.switches->ShouldLoad().SetValue(true);
    scene.Frames(2);
    location.switches->ShouldHandleSave().SetValue(true);
    // With the key gone, a text found under it afterwards must have been written by the focus
    // loss.
    storage->DeleteKey(KeyOf(Handler::BufferDataKey));

    LoseFocus();
    EXPECT_FALSE(location.switches->WasLoaded().Value());
    // The loaded 33 comes back as 33.0, the form the serializer writes, so the applied state was
    // written anew. The backslashes belong to the search text, because the record sits inside
    // another JSON string.
    EXPECT_NE(storage->GetString(KeyOf(Handler::BufferDataKey)).find(R"(\"value\":33.0)"), std::string::npos)
        << storage->GetString(KeyOf(Handler::BufferDataKey));
    // Whatever was set but not flushed is lost here, so the keys still present prove the flushes.
    storage->SimulateCrash();
    for (std::string_view prefix : AllPrefixes)
        EXPECT_TRUE(storage->HasKey(KeyOf(prefix))) << "flushed: " << prefix;
}

TEST_F(LocationProgressInspectorHandlerTest, TheColonistsStatsKeyIsNeverCreated) {
    LocationScene location(storage);
    location.Inject(scene);
    // Played before the load is asked for. The storage is empty, so the load has nothing to apply
    // and leaves these values standing.
    location.Play();
    location.switches->ShouldLoad().SetValue(true);
    location.switches->ShouldHandleSave().SetValue(true);
    scene.Frames(Handler::FramesToSettle);
    // Saved twice, since neither the first save nor a repeated one may create the key.
    LoseFocus();
    LoseFocus();
    EXPECT_TRUE(storage->HasKey(KeyOf(Handler::ColonistsDataKey)));
    EXPECT_FALSE(storage->HasKey(KeyOf(Handler::ColonistsStatsDataKey)));
    EXPECT_EQ(location.handler->ColonistsStatsData(), "");
}

TEST_F(LocationProgressInspectorHandlerTest, TwoLocationsKeepSeparateTexts) {
    LocationScene one(storage, "location-1");
    one.Inject(scene);
    one.Play();
    // Neither location raises ShouldLoad here: a focus loss writes the texts on the strength of
    // saving alone.
    one.switches->ShouldHandleSave().SetValue(true);
    LocationScene two(storage, "location-2");
    two.Inject(scene);
    two.switches->ShouldHandleSave().SetValue(true);
    // One event reaches both drivers, and each writes under its own location's keys.
    LoseFocus();

    for (std::string_view prefix : AllPrefixes) {
        SCOPED_TRACE(prefix);
        EXPECT_TRUE(storage->HasKey(KeyOf(prefix, "location-1")));
        EXPECT_TRUE(storage->HasKey(KeyOf(prefix, "location-2")));
    }
    // The first location has anna and the second nobody, so equal texts would mean that one had
    // overwritten the other.
    EXPECT_NE(storage->GetString(KeyOf(Handler::ColonistsDataKey, "location-1")),
              storage->GetString(KeyOf(Handler::ColonistsDataKey, "location-2")));
    EXPECT_EQ(two.handler->ColonistsData(), R"({"colonists":[]})");
}

TEST_F(LocationProgressInspectorHandlerTest, AnUnreadableTextIsLoggedAndTheLoadGoesOn) {
    const int lockersBefore = Lockers();
    // The outer text is well formed and just the inner record is broken, so the failure shows up
    // late, while the component is being decoded. isOpened is true to catch a driver that opens
    // the kitchen before it has decoded everything.
    const std::string broken =
        R"({"buildingInfos":[{"buildingKey":"kitchen","isOpened":true,"buildingProcess":[)"
        R"({"Key":"upgrade_level","Value":"{not json"}]}]})";
    storage->SetString(KeyOf(Handler::LocationDataKey), "not json at all");
    storage->SetString(KeyOf(Handler::BuildingDataKey), broken);
    storage->SetString(
        KeyOf(Handler::BufferDataKey),
        R"({"bufferInfos":[{"bufferKey":"wood-buffer","bufferComponents":[{"Key":"resource_count","Value":"{\"value\":5}"}]}]})");
    storage->SetString(KeyOf(Handler::ColonistsDataKey), R"({"colonists":[{"colonistKey":"anna"}]})");
    LocationScene location(storage);
    location.Inject(scene);
    log.sink().Clear();

    location.switches->ShouldLoad().SetValue(true);
    // One error for each failed text; the good buffer and colonist texts add none.
    EXPECT_EQ(log.Errors(), 2u);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, KeyOf(Handler::LocationDataKey)));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, KeyOf(Handler::BuildingDataKey)));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "upgrade_level")) << "the reason names the bad record";
    EXPECT_EQ(location.world.Count("wood-buffer"), 5) << "the parts after a failed one still apply";
    EXPECT_FALSE(location.world.BuildingAt("kitchen").Is<Visible>()) << "a failed part changes nothing";
    // Colonists are read last, after both failures, so the load did reach its end.
    EXPECT_EQ(location.provider->created, std::vector<std::string>{"anna"});

    scene.Frames(Handler::FramesToSettle);
    EXPECT_TRUE(location.switches->WasLoaded().Value());
    EXPECT_EQ(Lockers(), lockersBefore);
    // Saving was not switched on, and a failed load must not replace the entry with the start-up
    // state.
    EXPECT_EQ(storage->GetString(KeyOf(Handler::BuildingDataKey)), broken)
        << "the stored text is left as it was";
    EXPECT_EQ(storage->GetString(KeyOf(Handler::LocationDataKey)), "not json at all");
}

TEST_F(LocationProgressInspectorHandlerTest, WithoutAColonistsProviderTheDriverIsInjectedAndCreatesNobody) {
    storage->SetString(KeyOf(Handler::ColonistsDataKey), R"({"colonists":[{"colonistKey":"anna"}]})");
    LocationScene location(storage, "location-1", false);
    location.Inject(scene);
    log.sink().Clear();
    location.switches->ShouldLoad().SetValue(true);
    // Nobody can create anna without a provider. That costs one warning and not an error, and the
    // load must still settle, or WasLoaded would stay down and the input locked.
    EXPECT_EQ(location.world.c.colonists.Count(), 0);
    EXPECT_EQ(log.Warnings(), 1u);
    scene.Frames(Handler::FramesToSettle);
    EXPECT_TRUE(location.switches->WasLoaded().Value());
}

TEST_F(LocationProgressInspectorHandlerTest, DestroyedWhileLoadingItReleasesTheLockAndNeverRaisesWasLoaded) {
    // The driver can go with its object or on its own, and the lock has to be released either way;
    // otherwise input would stay locked with nobody left to free it.
    for (const bool wholeObject : {true, false}) {
        SCOPED_TRACE(wholeObject ? "object destroyed" : "component destroyed");
        const int lockersBefore = Lockers();
        LocationScene location(storage);
        location.Inject(scene);
        location.switches->ShouldLoad().SetValue(true);
        // Stops inside the five settling frames, while the lock is still held and WasLoaded is
        // down.
        scene.Frames(2);
        if (wholeObject)
            eng::Destroy(&location.handler->gameObject());
        else
            eng::Destroy(location.handler);
        scene.Frame();
        EXPECT_EQ(Lockers(), lockersBefore);
        location.switches->ShouldHandleSave().SetValue(true);
        // More than enough frames for the load to have settled, had the countdown outlived the
        // driver.
        scene.Frames(Handler::FramesToSettle);
        EXPECT_FALSE(location.switches->WasLoaded().Value());
        LoseFocus();
        // Both rounds use the fixture's storage, so a save by either destroyed driver would leave
        // the key behind.
        EXPECT_FALSE(storage->HasKey(KeyOf(Handler::BufferDataKey))) << "a destroyed driver saves nothing";
    }
}

TEST_F(LocationProgressInspectorHandlerTest, DeveloperOperationsMoveTextsThroughTheScratchFields) {
    LocationScene location(storage);
    Handler& handler = location.Inject(scene);
    location.Play();
    // Each call puts one part's text into a public field of the driver. No switch has been raised,
    // so these operations work without a load and without saving being on.
    handler.SerializeBuffer();
    handler.SerializeBuildings();
    handler.SerializeManufacture();
    handler.SerializeColonists();
    EXPECT_NE(handler.bufferConfig.find("77"), std::string::npos);
    EXPECT_NE(handler.colonistsConfig.find("anna"), std::string::npos);

    // Has a storage of its own, so the values can only arrive through the fields copied below.
    LocationScene other(std::make_shared<eng::MemoryStorage>());
    Handler& target = other.Inject(scene);
    target.bufferConfig = handler.bufferConfig;
    target.buildingsConfig = handler.buildingsConfig;
    target.manufactureConfig = handler.manufactureConfig;
    target.colonistsConfig = handler.colonistsConfig;
    target.ApplyBuffer();
    target.ApplyBuildings();
    target.ApplyManufacture();
    target.ApplyColonist();
    EXPECT_EQ(other.world.Count("wood-buffer"), 77);
    EXPECT_EQ(other.world.BuildingAt("kitchen").Get<UpgradeLevelComponent>().Index, 2);
    EXPECT_EQ(other.provider->created, std::vector<std::string>{"anna"});
    EXPECT_FALSE(storage->HasKey(KeyOf(Handler::BufferDataKey))) << "the developer operations store nothing";
}

} // namespace
} // namespace game

namespace game {
namespace {

// A settlement entry the game would never write (blank, null, an object without its list, a level
// the building cannot have): one error line naming the key, the text copied aside under the key +
// ".corrupt", and that part starts from what start-up gave it.
TEST_F(LocationProgressInspectorHandlerTest, AnEntryTheGameNeverWritesIsOneLineACopyAndTheDefault) {
    // Wraps a level in a whole buildings text: level("-1") gives a record whose inner text is
    // {"value":-1}. Everything else in it is valid, so the level alone is at fault.
    const auto level = [](const std::string& value) {
        return R"({"buildingInfos":[{"buildingKey":"kitchen","isOpened":true,"buildingProcess":[)"
               R"({"Key":"upgrade_level","Value":"{\"value\":)" +
               value + R"(}"}]}]})";
    };
    struct Case {
        std::string_view prefix;
        std::string text;
        std::string reason;
    };
    // The reasons are parts of the log line. 2147483647 is the largest 32-bit int, so it still
    // reads as a number and is refused by the check against the kitchen's levels 0..5; -1 tests
    // the lower end.
    const Case cases[] = {
        {Handler::BuildingDataKey, "", "blank"},
        {Handler::BuildingDataKey, "null", "not an object"},
        {Handler::BuildingDataKey, "{}", "no \"buildingInfos\" list"},
        {Handler::BuildingDataKey, R"({"buildingInfos":null})", "no \"buildingInfos\" list"},
        {Handler::BuildingDataKey, level("2147483647"), "level 2147483647, outside its levels 0..5"},
        {Handler::BuildingDataKey, level("-1"), "level -1"},
        {Handler::BufferDataKey, "{}", "no \"bufferInfos\" list"},
        {Handler::ManufactureDataKey, "\"text\"", "not an object"},
        {Handler::ColonistsDataKey, "{}", "no \"colonists\" list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + " " + c.text);
        auto device = std::make_shared<eng::MemoryStorage>();
        device->SetString(KeyOf(c.prefix), c.text);
        LocationScene location(device);
        location.Inject(scene);
        log.sink().Clear();
        location.switches->ShouldLoad().SetValue(true);
        // Exactly one line, which must hold both the key and the reason checked below.
        EXPECT_EQ(log.Errors(), 1u);
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, KeyOf(c.prefix)));
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, c.reason));
        // The default "(none)" makes a missing copy fail the comparison.
        EXPECT_EQ(device->GetString(KeyOf(c.prefix) + ".corrupt", "(none)"), c.text);
        // The level cases say that the kitchen is open, so a closed kitchen at level 0 shows that
        // a refused text is not applied in part.
        EXPECT_FALSE(location.world.BuildingAt("kitchen").Is<Visible>());
        EXPECT_EQ(location.world.BuildingAt("kitchen").Get<UpgradeLevelComponent>().Index, 0);
        EXPECT_EQ(location.world.Count("wood-buffer"), 10);
        EXPECT_TRUE(location.provider->created.empty());
        // Removes the driver before its world goes out of scope at the end of the round.
        eng::Destroy(&location.handler->gameObject());
        scene.Frame();
    }
}

} // namespace
} // namespace game
