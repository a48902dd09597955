// The task requests, each carried out once or not at all, on a location world.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/rx/CompositeDisposable.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/LocationServiceContracts.h"
#include "tests/support/LocationWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// Level 1 of 5 leaves room for an upgrade, so the level is not what stops a request. An absent
// requirement or power leaves its component off the building, which is a different case from a
// value of 0.
BuildingEntity& AddBuilding(test::LocationWorld& w, const std::string& key, std::optional<int> requirement,
                            std::optional<int> freePower) {
    BuildingEntity& b = *w.c.building.CreateEntity();
    b.Add<KeyComponent>(key);
    b.Add<UpgradeLevelComponent>(1);
    b.Add<MaxLevelComponent>(5);
    if (requirement) b.Add<UpgradeByPowerComponent>(*requirement);
    if (freePower) b.Add<FreePowerCountComponent>(*freePower);
    return b;
}

ResourceManufacturerEntity& AddManufacturer(test::LocationWorld& w, const std::string& key, bool visible,
                                            const std::string& building = "") {
    ResourceManufacturerEntity& m = *w.c.resourceManufacturer.CreateEntity();
    m.Add<KeyComponent>(key);
    m.Set<Visible>(visible);
    // Without a building key the component is left off, so the place belongs to no building at
    // all.
    if (!building.empty()) m.Add<BuildReferenceComponent>(building);
    return m;
}

ColonistsEntity& AddColonist(test::LocationWorld& w, const std::string& key) {
    ColonistsEntity& colonist = *w.c.colonists.CreateEntity();
    colonist.Add<KeyComponent>(key);
    return colonist;
}

int64_t IdOf(const ColonistsEntity& colonist) { return colonist.Get<IdComponent>().Value; }

// Returns an empty string for a colonist without work, so a test can compare one value whether or
// not the link exists.
std::string WorkOf(const ColonistsEntity& colonist) {
    return colonist.Has<LinkedResourceManufacturerKey>() ? colonist.Get<LinkedResourceManufacturerKey>().Value
                                                         : "";
}

std::string BedOf(const ColonistsEntity& colonist) {
    return colonist.Has<LinkedBedKeyComponent>() ? colonist.Get<LinkedBedKeyComponent>().Value : "";
}

// A request is an entity of its own in taskRequest. It is carried out in the next frame, so
// several can be queued first; they are then handled in the order they were made.
void AskForWork(test::LocationWorld& w, const ColonistsEntity& colonist) {
    w.c.taskRequest.CreateEntity()->Add<AssignColonistByManufacture>(
        AssignColonistByManufacture::Data{IdOf(colonist)});
}

void AskForBed(test::LocationWorld& w, const ColonistsEntity& colonist) {
    w.c.taskRequest.CreateEntity()->Add<AssignColonistByBed>(IdOf(colonist));
}

// Makes the colonist entity the colonists module would, with the asked key.
class KeyedColonists final : public IColonistsProvider {
public:
    // A plain pointer back to the world that this provider gets bound into, so it may be used only
    // while that world lives.
    explicit KeyedColonists(test::LocationWorld& world) : _world(&world) {}
    int64_t CreateColonist() override { return CreateColonist("unnamed"); }
    int64_t CreateColonist(const std::string& key) override {
        keys.push_back(key);
        return IdOf(AddColonist(*_world, key));
    }
    std::vector<std::string> keys;

private:
    test::LocationWorld* _world;
};

} // namespace

TEST(TaskRequestSystemsTest, ALevelRequestPaysTheRequirementFromFreePowerOrIsDropped) {
    struct Case {
        const char* name;
        std::optional<int> requirement;
        std::optional<int> freePower;
        int delta;
        bool processor;
        // Empty when the building has no power component, in which case the value is not checked.
        std::optional<int> powerAfter;
    };
    // A request goes through when the power is at least the requirement, and it pays the whole of
    // it: 5 - 3 = 2, 3 - 3 = 0. With 2 against 3 it is dropped and the 2 stay. No power component
    // counts as too little, no requirement costs nothing, and a delta of 0 is dropped even when
    // nothing has to be paid.
    const std::vector<Case> cases = {
        {"power covers the requirement", 3, 5, +1, true, 2},
        {"power exactly covers it", 3, 3, +1, true, 0},
        {"too little power", 3, 2, +1, false, 2},
        {"a requirement and no power at all", 3, std::nullopt, +1, false, std::nullopt},
        {"no requirement is free", std::nullopt, 4, +1, true, 4},
        {"a decrease is checked too", 3, 2, -1, false, 2},
        {"no change asked", std::nullopt, 4, 0, false, 4},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        test::LocationWorld w;
        w.CreateLocation();
        BuildingEntity& building = AddBuilding(w, "sawmill", t.requirement, t.freePower);
        w.RequestUpgrade("sawmill", false, t.delta);
        w.Frame(0); // a paused frame: the processor is made but does not advance
        EXPECT_EQ(w.c.taskRequest.Count(), 0) << "the request is consumed either way";
        // Fatal, because the access to the first processor below relies on there being one.
        ASSERT_EQ(w.c.upgradeProcessor.Count(), t.processor ? 1 : 0);
        if (t.powerAfter) {
            EXPECT_EQ(building.Get<FreePowerCountComponent>().Value, *t.powerAfter);
        }
        if (!t.processor) {
            // A dropped request leaves the requirement in place, so a later one is still checked
            // against it; an accepted one removes it, as the last check of the loop shows.
            EXPECT_EQ(building.Has<UpgradeByPowerComponent>(), t.requirement.has_value());
            continue;
        }
        UpgradeProcessorEntity& processor = *w.c.upgradeProcessor.GetEntities()[0];
        EXPECT_EQ(processor.Get<TargetBuildingKey>().Value, "sawmill");
        EXPECT_EQ(processor.Get<UpgradeFactor>().Value, 0);
        EXPECT_FALSE(processor.Is<Immediately>());
        EXPECT_EQ(processor.Is<UpgradeActionComponent>(), t.delta > 0);
        EXPECT_EQ(processor.Is<DowngradeActionComponent>(), t.delta < 0);
        EXPECT_FALSE(building.Has<UpgradeByPowerComponent>()) << "no requirement while the change runs";
    }
}

TEST(TaskRequestSystemsTest, ARequestForAMissingBuildingIsConsumedWithoutEffect) {
    test::LocationWorld w;
    w.CreateLocation();
    w.RequestUpgrade("nowhere", true, +1);
    w.Frame(0.1f);
    // Consumed although nothing could be done, so it is not tried again in later frames.
    EXPECT_EQ(w.c.taskRequest.Count(), 0);
    EXPECT_EQ(w.c.upgradeProcessor.Count(), 0);
}

TEST(TaskRequestSystemsTest, AColonistGetsTheFirstFreePlaceOfTheWorkQueue) {
    struct Case {
        const char* name;
        bool aVisible;
        bool aTaken;
        bool bVisible;
        std::string expected;
        bool aBuilt = true;
    };
    // Queue A, B; besides the queue a visible free place C whose building has a schedule handler.
    const std::vector<Case> cases = {
        {"A taken, B free", true, true, true, "B"},
        {"A free", true, false, true, "A"},
        {"A taken, B closed: the queue stops at B", true, true, false, ""},
        {"A closed: the search ends at once", false, false, true, ""},
        {"A on a plot not built yet: passed over", true, false, true, "B", false},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.name);
        test::LocationWorld w;
        w.CreateLocation().Add<WorkQueueComponent>(std::vector<std::string>{"A", "B"});
        w.c.building.CreateEntity()->Add<KeyComponent>("workshop");
        // A null handler will do, as the search asks for the component and not for what it holds.
        w.Building("workshop")->Add<ManufactureScheduleHandlerComponent>(nullptr);
        w.Building("workshop")->Set<Visible>(true);
        w.c.building.CreateEntity()->Add<KeyComponent>("plot"); // not built: not visible
        AddManufacturer(w, "A", t.aVisible, t.aBuilt ? "workshop" : "plot");
        AddManufacturer(w, "B", t.bVisible, "workshop");
        AddManufacturer(w, "C", true, "workshop");
        // A place counts as taken through the link on another colonist; the test puts no mark on
        // the manufacturer itself.
        if (t.aTaken) AddColonist(w, "worker").Add<LinkedResourceManufacturerKey>("A");
        ColonistsEntity& colonist = AddColonist(w, "idle");
        AskForWork(w, colonist);
        w.Frame(0);
        EXPECT_EQ(WorkOf(colonist), t.expected);
        EXPECT_EQ(w.c.taskRequest.Count(), 0);
    }
}

TEST(TaskRequestSystemsTest, BeyondTheQueueOnlyAPlaceWhoseBuildingIsBuiltAndHasASchedule) {
    test::LocationWorld w;
    w.CreateLocation(); // no work queue
    w.c.building.CreateEntity()->Add<KeyComponent>("shed");
    w.c.building.CreateEntity()->Add<KeyComponent>("sawmill");
    w.c.building.CreateEntity()->Add<KeyComponent>("kitchen");
    w.Building("shed")->Set<Visible>(true);
    w.Building("sawmill")->Set<Visible>(true);
    w.Building("sawmill")->Add<ManufactureScheduleHandlerComponent>(nullptr);
    // Not built yet: its place takes nobody although it has a schedule.
    w.Building("kitchen")->Add<ManufactureScheduleHandlerComponent>(nullptr);
    // Each of the first four places fails one condition: the kitchen is not built, no-building has
    // no building, the shed has no schedule, and closed is not visible itself. Only saw, made
    // last, meets them all.
    AddManufacturer(w, "cook", true, "kitchen");
    AddManufacturer(w, "no-building", true);
    AddManufacturer(w, "in-shed", true, "shed");
    AddManufacturer(w, "closed", false, "sawmill");
    AddManufacturer(w, "saw", true, "sawmill");
    ColonistsEntity& first = AddColonist(w, "first");
    ColonistsEntity& busy = AddColonist(w, "busy");
    busy.Add<LinkedResourceManufacturerKey>("elsewhere");
    ColonistsEntity& second = AddColonist(w, "second");
    // One free place for two idle colonists; a colonist that works does not stop the requests after it.
    AskForWork(w, first);
    AskForWork(w, busy);
    AskForWork(w, second);
    w.Frame(0);
    EXPECT_EQ(WorkOf(first), "saw");
    EXPECT_EQ(WorkOf(busy), "elsewhere");
    EXPECT_EQ(WorkOf(second), "");
}

TEST(TaskRequestSystemsTest, ColonistsFindingNoFreePlaceFindOneInALaterFrameOnceItIsOpened) {
    test::LocationWorld w;
    w.CreateLocation().Add<WorkQueueComponent>(std::vector<std::string>{"saw"});
    w.c.building.CreateEntity()->Add<KeyComponent>("sawmill");
    w.Building("sawmill")->Set<Visible>(true);
    ResourceManufacturerEntity& saw = AddManufacturer(w, "saw", false, "sawmill");
    std::vector<ColonistsEntity*> idle = {&AddColonist(w, "a"), &AddColonist(w, "b"), &AddColonist(w, "c")};
    for (const ColonistsEntity* colonist : idle)
        AskForWork(w, *colonist);
    w.Frame(0);
    EXPECT_EQ(w.c.taskRequest.Count(), 0) << "every request is consumed, none finds a place";
    for (const ColonistsEntity* colonist : idle)
        EXPECT_EQ(WorkOf(*colonist), "");

    saw.Set<Visible>(true);
    // The earlier requests are gone, so colonists have to ask again. The order of asking decides,
    // not the order in which they were created: c comes before b, and a, who does not ask, gets
    // nothing.
    AskForWork(w, *idle[2]);
    AskForWork(w, *idle[1]);
    w.Frame(0);
    EXPECT_EQ(WorkOf(*idle[2]), "saw") << "the first to ask takes the opened place";
    EXPECT_EQ(WorkOf(*idle[1]), "");
    EXPECT_EQ(WorkOf(*idle[0]), "");
}

TEST(TaskRequestSystemsTest, AColonistWithoutABedGetsTheFirstFreeOneAndKeepsIt) {
    test::LocationWorld w;
    w.CreateLocation();
    const auto addBed = [&](const std::string& key, bool visible, bool view) {
        BedEntity& bed = *w.c.bed.CreateEntity();
        bed.Add<KeyComponent>(key);
        bed.Set<Visible>(visible);
        if (view) bed.Add<BedViewComponent>(nullptr);
    };
    // The first two beds cannot be given out: one is not visible, the other has no view component.
    // The free ones go in the order they were created, one per colonist.
    addBed("hidden", false, true);
    addBed("unlinked", true, false);
    addBed("b1", true, true);
    addBed("b2", true, true);
    ColonistsEntity& first = AddColonist(w, "first");
    ColonistsEntity& second = AddColonist(w, "second");
    ColonistsEntity& third = AddColonist(w, "third");
    AskForBed(w, first);
    AskForBed(w, second);
    AskForBed(w, third);
    w.Frame(0);
    EXPECT_EQ(BedOf(first), "b1");
    EXPECT_EQ(BedOf(second), "b2");
    EXPECT_EQ(BedOf(third), "") << "no free bed is left";

    // The second colonist leaves its bed. Asking again does not move the first one to it.
    second.Remove<LinkedBedKeyComponent>();
    AskForBed(w, first);
    w.Frame(0);
    EXPECT_EQ(BedOf(first), "b1");
    AskForBed(w, third);
    w.Frame(0);
    EXPECT_EQ(BedOf(third), "b2");
}

TEST(TaskRequestSystemsTest, AMealSetsTheSatietyClampedToZeroToOne) {
    test::LocationWorld w;
    w.CreateLocation();
    ColonistsEntity& colonist = AddColonist(w, "eater");
    ColonistsStatsEntity& stats = *w.c.colonistsStats.CreateEntity();
    stats.Add<LinkedColonistIdComponent>(IdOf(colonist));
    stats.Add<SatietyComponent>(0.5f);
    // The value sent replaces the satiety and is not added to it. The second row shows it: after
    // 1, adding -0.2 would give 0.8, while the result is 0. Values outside the range are cut to
    // its ends, so 1.3 becomes 1.
    for (const auto& [sent, expected] :
         std::vector<std::pair<float, float>>{{1.3f, 1}, {-0.2f, 0}, {0.6f, 0.6f}}) {
        w.c.taskRequest.CreateEntity()->Add<ColonistHaveEaten>(IdOf(colonist), sent);
        w.Frame(0);
        EXPECT_FLOAT_EQ(stats.Get<SatietyComponent>().Value, expected) << sent;
    }
    // A colonist without stats: consumed, nothing else changes.
    w.c.taskRequest.CreateEntity()->Add<ColonistHaveEaten>(int64_t{999}, 1.0f);
    w.Frame(0);
    EXPECT_EQ(w.c.taskRequest.Count(), 0);
    EXPECT_FLOAT_EQ(stats.Get<SatietyComponent>().Value, 0.6f);
}

TEST(TaskRequestSystemsTest, ANewColonistGetsAFreshKeyAndIsAnnouncedOnce) {
    test::LocationWorld w;
    auto colonists = std::make_shared<KeyedColonists>(w);
    w.Bind<KeyedColonists, IColonistsProvider>(colonists);
    w.CreateLocation();
    int announced = 0;
    // Declared after the counter and the world, so it is destroyed before both and the callback
    // does not outlive the counter it increments.
    eng::rx::CompositeDisposable watch;
    w.eventBuses->Get("notifications")
        .OnTriggeredKey("new-colonist")
        .Subscribe([&](const auto&) { ++announced; })
        .AddTo(watch);

    // Two requests in one frame must give two colonists, two announcements and two different keys;
    // a single announcement for the whole frame would fail.
    w.c.taskRequest.CreateEntity()->Set<AddNewColonistComponent>(true);
    w.c.taskRequest.CreateEntity()->Set<AddNewColonistComponent>(true);
    w.Frame(0);
    ASSERT_EQ(colonists->keys.size(), 2u);
    EXPECT_EQ(announced, 2);
    EXPECT_NE(colonists->keys[0], colonists->keys[1]);
    // Lower-case hex groups of 8-4-4-4-12, followed by the literal text [colonist]. regex_match
    // has to fit the whole key, so nothing may stand before or after.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\[colonist\\]");
    for (const std::string& key : colonists->keys)
        EXPECT_TRUE(std::regex_match(key, form)) << key;
    EXPECT_EQ(w.c.taskRequest.Count(), 0);
}

// Without a provider there is nobody to make the colonist: the request ends in one error line and
// is still removed, so later frames do not meet it again.
TEST(TaskRequestSystemsTest, WithoutAColonistsProviderANewColonistRequestIsAnErrorLine) {
    eng::test::LogCapture log;
    test::LocationWorld w;
    w.CreateLocation();
    w.c.taskRequest.CreateEntity()->Set<AddNewColonistComponent>(true);
    w.Frame(0);
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_EQ(w.c.taskRequest.Count(), 0);
    EXPECT_EQ(w.c.colonists.Count(), 0);
}
