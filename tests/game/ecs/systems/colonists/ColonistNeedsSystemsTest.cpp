// The colonists' body temperature, statuses and status effects on a location world.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "tests/support/FakeWalkers.h"
#include "tests/support/LocationWorld.h"

using namespace game;

namespace {

// The name becomes the key of the colonist's affector tables, and the two numbers are factors to
// multiply by, not amounts to subtract.
std::shared_ptr<StatusConfig> Status(std::string name, float movement, float manufacture) {
    auto status = std::make_shared<StatusConfig>();
    status->Name = std::move(name);
    status->AffectMovement = movement;
    status->AffectManufacture = manufacture;
    return status;
}

// A location with the three statuses configured.
LocationEntity& Location(test::LocationWorld& world, std::string criticalName = "critical") {
    LocationEntity& location = world.CreateLocation();
    auto statuses = std::make_shared<StatusesContainer>();
    // All factors differ between the statuses, so a product such as 0.5 x 0.4 shows which ones
    // took part.
    statuses->Frozen = AssetRef<StatusConfig>(Status("frozen", 0.5f, 0.8f));
    statuses->Starving = AssetRef<StatusConfig>(Status("starving", 0.9f, 0.7f));
    // The name is a parameter so that a test can make two statuses collide on one table key.
    statuses->CriticalStarving = AssetRef<StatusConfig>(Status(std::move(criticalName), 0.4f, 0.25f));
    location.Add<LocationAvailableStatusesComponent>(statuses);
    return location;
}

struct Flags {
    bool frozen, starving, critical;
    bool operator==(const Flags&) const = default;
};

// Reads the flags from the colonist's status entity; they are separate from the affector tables,
// which catch up later.
Flags FlagsOf(const test::Walker& colonist) {
    return {colonist.status->Is<FrozenStatusComponent>(), colonist.status->Is<StarvingStatusComponent>(),
            colonist.status->Is<CriticalStarvingStatusComponent>()};
}

// Returns a reference into the colonist's component, so look it up again after each frame instead
// of keeping it.
const std::map<std::string, float>& MovementTable(const test::Walker& colonist) {
    return colonist.affectors->Get<ColonistMovementSpeedAffectorComponent>().Affectors;
}

// The top speed lives on the agent entity, not on the colonist's own one.
float MaxSpeed(const test::Walker& colonist) { return colonist.agentEntity->Get<MaxSpeedComponent>().Value; }

} // namespace

TEST(ColonistNeedsSystemsTest, EveryColonistTakesTheLocationTemperatureInTheSameFrameAndFreezes) {
    test::LocationWorld world;
    LocationEntity& location = Location(world);
    test::Walker first = test::SpawnColonist(world);
    test::Walker second = test::SpawnColonist(world);
    world.Frame(0.1f);
    // The location has no temperature yet, so the colonist still has the one it was spawned with.
    EXPECT_EQ(first.stats->Get<TemperatureComponent>().Value, 36);

    location.Replace<Temperature>(-20.0f);
    location.Replace<Temperature>(-30.0f); // twice in a frame: the later counts
    world.Frame(0.1f);
    for (const test::Walker* colonist : {&first, &second}) {
        EXPECT_EQ(colonist->stats->Get<TemperatureComponent>().Value, -30);
        EXPECT_TRUE(colonist->status->Is<FrozenStatusComponent>()) << "frozen in the same frame";
        EXPECT_TRUE(MovementTable(*colonist).empty()) << "the table follows one frame later";
    }
    // The second frame turns the flag into a table entry and already brings the top speed in line
    // with it.
    world.Frame(0.1f);
    EXPECT_EQ(MovementTable(first), (std::map<std::string, float>{{"frozen", 0.5f}}));
    EXPECT_FLOAT_EQ(MaxSpeed(first), 1.0f) << "default 2 x 0.5";

    // The location's temperature is not written again here, so nothing passes -30 on to the
    // newcomer.
    test::Walker late = test::SpawnColonist(world);
    world.Frame(0.1f);
    EXPECT_EQ(late.stats->Get<TemperatureComponent>().Value, 36) << "until the next change";
}

TEST(ColonistNeedsSystemsTest, TemperatureAndSatietyDecideTheStatusFlags) {
    struct Case {
        float temperature;
        float satiety;
        Flags expected;
    };
    // Frozen holds from -30 downwards, limit included. Starving holds for satiety above 0.25 up to
    // and including 0.5, and critical from 0.25 down, so those two exclude each other. Frozen is
    // independent and can join either, as in the last case. The values just beside a limit are
    // still distinct as floats, which pins down which side the limit belongs to.
    const std::vector<Case> cases = {
        {-30.0f, 1.0f, {true, false, false}}, {-29.9f, 1.0f, {false, false, false}},
        {20.0f, 0.5f, {false, true, false}},  {20.0f, 0.5000001f, {false, false, false}},
        {20.0f, 0.25f, {false, false, true}}, {20.0f, 0.2500001f, {false, true, false}},
        {20.0f, 0.0f, {false, false, true}},  {-40.0f, 0.1f, {true, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.temperature << " degrees, satiety " << c.satiety);
        test::LocationWorld world;
        Location(world);
        test::Walker colonist = test::SpawnColonist(world);
        // Written straight to the colonist. The location has no temperature in this test, so
        // nothing overwrites it before the flags are worked out.
        colonist.stats->Replace<TemperatureComponent>(c.temperature);
        colonist.stats->Replace<SatietyComponent>(c.satiety);
        world.Frame(0.1f);
        EXPECT_EQ(FlagsOf(colonist), c.expected);
    }
}

TEST(ColonistNeedsSystemsTest, FallingFromStarvingToCriticalSwapsTheFlagsAndThenTheTableEntries) {
    test::LocationWorld world;
    Location(world);
    test::Walker colonist = test::SpawnColonist(world);
    colonist.stats->Replace<SatietyComponent>(0.4f);
    // One frame sets the flag and the next fills the table, so a single frame would be too early
    // for the check.
    world.Frames(2, 0.1f);
    ASSERT_EQ(MovementTable(colonist), (std::map<std::string, float>{{"starving", 0.9f}}));

    colonist.stats->Replace<SatietyComponent>(0.2f);
    world.Frame(0.1f);
    EXPECT_EQ(FlagsOf(colonist), (Flags{false, false, true}));
    // The old entry has to go in the same frame as the new one comes. If both stayed, the speed
    // would be multiplied by 0.9 x 0.4 instead of 0.4.
    world.Frame(0.1f);
    EXPECT_EQ(MovementTable(colonist), (std::map<std::string, float>{{"critical", 0.4f}}));
    EXPECT_EQ(colonist.affectors->Get<ColonistManufactureAffectorComponent>().Affectors,
              (std::map<std::string, float>{{"critical", 0.25f}}));

    // Full satiety clears the critical flag, then its entry. An empty table means a factor of 1,
    // so the speed returns to the default 2.
    colonist.stats->Replace<SatietyComponent>(1.0f);
    world.Frames(2, 0.1f);
    EXPECT_TRUE(MovementTable(colonist).empty());
    EXPECT_FLOAT_EQ(MaxSpeed(colonist), 2.0f);
}

TEST(ColonistNeedsSystemsTest, FrozenAndCriticalTogetherMultiplyTheSpeedAndTheWorkplaceOutput) {
    test::LocationWorld world;
    LocationEntity& location = Location(world);
    test::Walker colonist = test::SpawnColonist(world);
    // Has no workplace link, so it shows that the cold reaches everyone while hunger and the saw's
    // factor stay with the first colonist.
    test::Walker idle = test::SpawnColonist(world);
    ResourceManufacturerEntity& saw = *world.c.resourceManufacturer.CreateEntity();
    saw.Add<KeyComponent>("saw-1");
    saw.Add<ManufacturerCountAffector>(1.0f);
    colonist.entity->Add<LinkedResourceManufacturerKey>("saw-1");
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(saw.Get<ManufacturerCountAffector>().Value, 1.0f) << "no status: factor 1";

    // The temperature is set on the location and reaches both colonists; the satiety is set on one
    // alone.
    location.Replace<Temperature>(-35.0f);
    colonist.stats->Replace<SatietyComponent>(0.1f);
    world.Frames(2, 0.1f);
    // Default 2 x frozen 0.5 x critical 0.4 = 0.4. The workplace uses the manufacture factors of
    // the same statuses instead: 0.8 x 0.25 = 0.2.
    EXPECT_FLOAT_EQ(MaxSpeed(colonist), 2.0f * 0.5f * 0.4f);
    EXPECT_FLOAT_EQ(saw.Get<ManufacturerCountAffector>().Value, 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(MaxSpeed(idle), 2.0f * 0.5f) << "frozen too, not starving";
}

// The top speed is replaced only when it changes; the navigation agent still ends each step at it.
TEST(ColonistNeedsSystemsTest, TheNavigationAgentTakesTheStatusSpeedAsStatusesComeAndGo) {
    test::LocationWorld world;
    LocationEntity& location = Location(world);
    test::Walker colonist = test::SpawnColonist(world);
    struct Step {
        float temperature;
        float speed; // of the navigation agent, two frames on
    };
    // Going from -35 to -40 changes the temperature but no status, so the top speed is not written
    // again and the agent must hold 1 by itself. The return to 20 and the second freeze check that
    // both directions still work after that.
    for (const Step& step :
         {Step{20, 2.0f}, Step{-35, 1.0f}, Step{-40, 1.0f}, Step{20, 2.0f}, Step{-31, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << step.temperature << " degrees");
        location.Replace<Temperature>(step.temperature);
        world.Frames(3, 0.1f);
        EXPECT_FLOAT_EQ(MaxSpeed(colonist), step.speed);
        EXPECT_FLOAT_EQ(colonist.agent->speed.Value(), step.speed);
    }
}

TEST(ColonistNeedsSystemsTest, StatusesSharingANameUseOneEntryThatEitherClears) {
    test::LocationWorld world;
    LocationEntity& location = Location(world, "frozen"); // critical starving configured as "frozen" too
    test::Walker colonist = test::SpawnColonist(world);
    location.Replace<Temperature>(-35.0f);
    colonist.stats->Replace<SatietyComponent>(0.1f);
    world.Frames(2, 0.1f);
    // The tables are keyed by status name, so the second status lands on the entry of the first
    // instead of adding one.
    EXPECT_EQ(MovementTable(colonist).size(), 1u);

    location.Replace<Temperature>(0.0f); // thaws: the shared entry goes although still starving
    world.Frames(2, 0.1f);
    EXPECT_TRUE(MovementTable(colonist).empty());
    // The flag and the table now disagree. Entries follow a status as it begins or ends, so one
    // that merely goes on does not put the shared entry back.
    EXPECT_TRUE(colonist.status->Is<CriticalStarvingStatusComponent>());
}

// The factor is worked out again only on a change; each kind of change still reaches the workplace.
TEST(ColonistNeedsSystemsTest, TheWorkplaceFactorFollowsItsColonistsTablesLinksAndTheWorkplaceItself) {
    test::LocationWorld world;
    Location(world);
    test::Walker first = test::SpawnColonist(world);
    // The order of creation matters: when two colonists share a workplace, the one visited last
    // decides its factor.
    test::Walker second = test::SpawnColonist(world); // visited after the first
    auto makeSaw = [&world](const std::string& key, float factor) {
        ResourceManufacturerEntity& saw = *world.c.resourceManufacturer.CreateEntity();
        saw.Add<KeyComponent>(key);
        saw.Add<ManufacturerCountAffector>(factor);
    };
    makeSaw("saw-1", 1.0f);
    makeSaw("saw-2", 1.0f);
    first.entity->Add<LinkedResourceManufacturerKey>("saw-1");
    world.Frame(0.1f);
    auto factor = [&world](const std::string& key) {
        // Looked up by key on every call, because one step destroys saw-2 and a reference kept
        // from before would point at a dead entity.
        return GetEntityWithKey(world.c.resourceManufacturer, key)->Get<ManufacturerCountAffector>().Value;
    };
    struct Step {
        const char* what;
        // Steps run in sequence on one world, so each starts from what the previous one left
        // behind.
        std::function<void()> change;
        float saw1, saw2; // two frames on
    };
    // Satiety 0.1 makes the first colonist critical, whose manufacture factor is 0.25. After the
    // relink nobody works at saw-1, so it stays at 0.25 to the end, even once the table is empty.
    // The second colonist has an empty table and so a factor of 1; coming later, it replaces the
    // 0.25 on saw-2 instead of multiplying it.
    const std::vector<Step> steps = {
        {"the table changes", [&] { first.stats->Replace<SatietyComponent>(0.1f); }, 0.25f, 1.0f},
        {"relinked: the old workplace keeps the last factor",
         [&] { first.entity->Replace<LinkedResourceManufacturerKey>("saw-2"); }, 0.25f, 0.25f},
        {"written by someone else",
         [&] {
             // No colonist, table or link changes here, so the overwritten workplace itself has to
             // trigger the new calculation.
             GetEntityWithKey(world.c.resourceManufacturer, "saw-2")
                 ->Replace<ManufacturerCountAffector>(0.9f);
         },
         0.25f, 0.25f},
        {"destroyed and made again under the key",
         [&] {
             // The link holds a key, not an entity, so the new saw-2 takes over the colonist
             // although the link was never touched. Its starting 1 must give way to 0.25.
             GetEntityWithKey(world.c.resourceManufacturer, "saw-2")->Destroy();
             makeSaw("saw-2", 1.0f);
         },
         0.25f, 0.25f},
        {"a second colonist, visited later, sets it",
         [&] { second.entity->Add<LinkedResourceManufacturerKey>("saw-2"); }, 0.25f, 1.0f},
        {"the second leaves: the first sets it again",
         [&] { second.entity->Remove<LinkedResourceManufacturerKey>(); }, 0.25f, 0.25f},
        {"the table empties", [&] { first.stats->Replace<SatietyComponent>(1.0f); }, 0.25f, 1.0f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        world.Frames(2, 0.1f);
        EXPECT_FLOAT_EQ(factor("saw-1"), step.saw1);
        EXPECT_FLOAT_EQ(factor("saw-2"), step.saw2);
    }
}

TEST(ColonistNeedsSystemsTest, TheTopSpeedFollowsTheDefaultSpeedTheAgentLinkAndAnOverwrite) {
    test::LocationWorld world;
    LocationEntity& location = Location(world);
    test::Walker colonist = test::SpawnColonist(world);
    test::Walker spare;
    AgentEntity& other = test::CreateAgentEntity(world.c, spare, {}, 2.0f, nullptr);
    // Differs from the first agent's default, so the result shows whose default was used after the
    // colonist is linked over.
    other.Add<DefaultMaxSpeedComponent>(3.0f);
    world.Frame(0.1f);
    struct Step {
        const char* what;
        std::function<void()> change;
        // The agent whose speed is checked, which changes once the colonist is linked to the other
        // one.
        AgentEntity* agent;
        float speed; // two frames on
    };
    // The speed is the linked agent's default times the table's product. The default 4 gives 4,
    // freezing halves it to 2, and the foreign 9 is put back to 2. The other agent then gets 3 x
    // 0.5 = 1.5, and with its new default 5 x 0.5 = 2.5.
    const std::vector<Step> steps = {
        {"the default speed changes", [&] { colonist.agentEntity->Replace<DefaultMaxSpeedComponent>(4.0f); },
         colonist.agentEntity, 4.0f},
        {"the table changes", [&] { location.Replace<Temperature>(-35.0f); }, colonist.agentEntity, 2.0f},
        {"written by someone else", [&] { colonist.agentEntity->Replace<MaxSpeedComponent>(9.0f); },
         colonist.agentEntity, 2.0f},
        {"linked to another agent", [&] { colonist.entity->Replace<LinkedAgent>(&other); }, &other, 1.5f},
        {"the other's default speed goes and comes",
         [&] {
             // Removed and added before any frame runs, so the systems never see the agent without
             // a default and still have to notice the new value.
             other.Remove<DefaultMaxSpeedComponent>();
             other.Add<DefaultMaxSpeedComponent>(5.0f);
         },
         &other, 2.5f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        world.Frames(2, 0.1f);
        EXPECT_FLOAT_EQ(step.agent->Get<MaxSpeedComponent>().Value, step.speed);
    }
}
