// Colonist creation and arrival: the provider builds the whole colonist (entities, stats, agent,
// controller with its store) before its view exists, and the arrival check asks for one colonist
// per check while visible beds outnumber the colonists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/colonists/creation/ColonistsCreation.h"
#include "game/colonists/navigation/AgentFactory.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/save/ColonistsSaveService.h"
#include "game/ecs/save/LocationSaveHandler.h"
#include "tests/support/LocationWorld.h"

using namespace game;

namespace {

// Answers the draws it is given, in turn, and records the ranges asked for.
class ScriptedRandom final : public IRandomService {
public:
    // The seed, the plain value and the sub service are inert answers that satisfy the interface.
    // CreateSubService returns null, so a class that draws from a sub service cannot be tested
    // with this fake.
    [[nodiscard]] int InitialSeed() const override { return 0; }
    [[nodiscard]] float Value() override { return 0; }
    // Picks the highest permitted value, not a scripted one: the range 0 to 2 gives 1, and 0 to 1
    // gives 0. The recorded pair lets a test check that the caller offered the whole range.
    [[nodiscard]] int Random(int minInclusive, int maxExclusive) override {
        intRanges.push_back({minInclusive, maxExclusive});
        return maxExclusive - 1;
    }
    // Ignores the upper bound and returns the lower one plus floatAdd. With floatAdd left at 0 the
    // result is the minimum, and a test raises it to fix a delay exactly.
    [[nodiscard]] float Random(float minInclusive, float) override { return minInclusive + floatAdd; }
    void UpdateSeed(int) override {}
    [[nodiscard]] std::shared_ptr<IRandomService> CreateSubService() override { return nullptr; }

    std::vector<std::pair<int, int>> intRanges;
    float floatAdd = 0;
};

// Nothing in these tests fills the collection, so no colonist counts as being on an expedition.
class NoRoster final : public IExpeditionInfoProvider {
public:
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& ColonistsInExpedition() const override {
        return keys;
    }
    eng::rx::ReactiveCollection<std::string> keys;
};

// Wires a provider to a real world and a fixed random source. Only some collaborators are given
// and the others are null, so a test that goes beyond creating, saving and loading colonists may
// have to supply more.
struct Creation {
    Creation() {
        world.CreateLocation();
        agentsRoot = &world.scene.Root("==AgentsRoot===").transform();
        // The two entries differ in every value, so any value read back from a colonist tells
        // which entry it was made from.
        settings->common = {ColonistSettings{ColonistConfigure{2.0f, 0.3f, 1.0f}, "colonists/First"},
                            ColonistSettings{ColonistConfigure{3.0f, 0.4f, 1.5f}, "colonists/Last"}};
        settings->spawnPoint = {1, 0, 4};
        // The factory and the provider share the one settings object, so a test can still shorten
        // its list after construction and the next colonist follows the change.
        provider = std::make_shared<ColonistsProvider>(
            std::make_shared<ColonistsFactory>(world.ecs, settings),
            std::make_shared<ColonistsViewCreateService>(world.ecs, nullptr), settings,
            std::make_shared<AgentFactory>(nullptr, agentsRoot),
            std::make_shared<ManufactureWorkstationTransformProvider>(), std::make_shared<NoRoster>(),
            nullptr, std::make_shared<LocationTimeService>(), nullptr, nullptr, nullptr, world.ecs, random,
            std::make_shared<SimpleAIControllerFactory>(world.scene.t.FrameTimePtr()));
    }
    // Runs before the members are destroyed, so the provider is disposed while the world holding
    // its entities still exists.
    ~Creation() { provider->Dispose(); }

    test::LocationWorld world;
    // Points into the scene owned by world and is set in the constructor. It stays usable only as
    // long as world does.
    eng::Transform* agentsRoot = nullptr;
    std::shared_ptr<ColonistConfigsProvider> settings = std::make_shared<ColonistConfigsProvider>();
    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
    std::shared_ptr<ColonistsProvider> provider;
};

} // namespace

// Creation is finished when CreateColonist returns: no frame runs in this test, so everything
// checked here was made within that call.
TEST(ColonistCreation, MakesTheWholeColonistAtTheSpawnPointFromAnyEntry) {
    Creation t;
    const int64_t id = t.provider->CreateColonist("k-1[colonist]");
    const ColonistsEntity* colonist = GetEntityWithId(t.world.c.colonists, id);
    ASSERT_NE(colonist, nullptr);
    // Exactly one integer draw is allowed, over the full list of two entries. The fake answers 1,
    // which selects the second entry and explains the "colonists/Last" values below.
    EXPECT_EQ(t.random->intRanges, (std::vector<std::pair<int, int>>{{0, 2}})) << "every entry may be drawn";
    EXPECT_EQ(colonist->Get<ViewIdComponent>().Value, "colonists/Last");
    // A key that is passed in is used unchanged, with no suffix appended.
    EXPECT_EQ(colonist->Get<KeyComponent>().Value, "k-1[colonist]");
    EXPECT_TRUE(colonist->Is<FollowByAgentComponent>());
    EXPECT_EQ(colonist->Get<PositionComponent>().Value, (eng::Vector3{1, 0, 4}));
    EXPECT_FALSE(colonist->Has<ColonistComponent>()) << "the view is not there yet";
    EXPECT_TRUE(colonist->Has<AiControllerComponent>() && colonist->Get<AiControllerComponent>().Value);
    EXPECT_TRUE(colonist->Has<AiContextComponent>());

    const AgentEntity* agent = colonist->Get<LinkedAgent>().Value;
    EXPECT_TRUE(agent->Is<SimpleAgentComponent>());
    // The three numbers are those of the drawn entry, in the order of its initialiser: 3.0 for the
    // speed, 0.4 for the radius and 1.5 for the close distance.
    EXPECT_FLOAT_EQ(agent->Get<MaxSpeedComponent>().Value, 3.0f);
    EXPECT_FLOAT_EQ(agent->Get<RadiusComponent>().Value, 0.4f);
    EXPECT_FLOAT_EQ(agent->Get<CloseDistanceComponent>().Value, 1.5f);
    EXPECT_TRUE(agent->Has<AgentRefComponent>());
    ASSERT_EQ(t.agentsRoot->ChildCount(), 1u);
    // The object is named after the agent entity's own id, not the colonist's id.
    EXPECT_EQ(t.agentsRoot->GetChild(0).gameObject().Name(),
              "Agent-For-Entity-" + std::to_string(agent->Get<IdComponent>().Value));

    // The link is checked in both directions: the stats are found through the colonist's id, and
    // the colonist in turn holds the id of those stats.
    const ColonistsStatsEntity* stats = GetEntityWithLinkedColonistId(t.world.c.colonistsStats, id);
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(colonist->Get<LinkedColonistStatsId>().Value, stats->Get<IdComponent>().Value);
    EXPECT_FLOAT_EQ(stats->Get<SatietyComponent>().Value, 1.0f);
    EXPECT_FLOAT_EQ(stats->Get<TemperatureComponent>().Value, 36.0f);
    EXPECT_NE(GetEntityWithLinkedColonistId(t.world.c.colonistsAffectors, id), nullptr);
    EXPECT_NE(GetEntityWithLinkedColonistId(t.world.c.colonistsStatus, id), nullptr);
}

TEST(ColonistCreation, AFreshKeyIsAGuidWithTheColonistSuffixAndOneEntryIsAlwaysUsed) {
    Creation t;
    // With one entry left the draw covers 0 to 1 and the fake returns 0, so index 0 must be used
    // and no draw can reach past the list.
    t.settings->common.resize(1);
    const int64_t first = t.provider->CreateColonist();
    const int64_t second = t.provider->CreateColonist();
    const std::string a = GetEntityWithId(t.world.c.colonists, first)->Get<KeyComponent>().Value;
    const std::string b = GetEntityWithId(t.world.c.colonists, second)->Get<KeyComponent>().Value;
    // The 36 characters are the usual text form of a GUID, 32 hexadecimal digits and four hyphens.
    // The suffix length is added on top.
    EXPECT_EQ(a.size(), 36u + std::string(ColonistsProvider::KeySuffix).size());
    EXPECT_TRUE(a.ends_with("[colonist]"));
    EXPECT_NE(a, b);
    EXPECT_EQ(GetEntityWithId(t.world.c.colonists, first)->Get<ViewIdComponent>().Value, "colonists/First");
}

TEST(ColonistCreation, ARestartBringsBackTheSameColonists) {
    std::string saved;
    std::vector<std::string> keys;
    {
        // This world lives only inside the block. It is gone before the second one is built, so
        // what reappears can come only from the saved text.
        Creation before;
        for (int i = 0; i < 2; ++i) {
            const int64_t id = before.provider->CreateColonist();
            ColonistsEntity* colonist = GetEntityWithId(before.world.c.colonists, id);
            const float n = static_cast<float>(i);
            keys.push_back(colonist->Get<KeyComponent>().Value);
            // Agent and colonist get the same place by hand, because no frame runs here that could
            // bring them together. The first colonist stands at x = 3 with satiety 0.25, the
            // second at x = 4 with 0.5.
            colonist->Get<LinkedAgent>().Value->Replace<PositionComponent>(eng::Vector3{3.0f + n, 0, -2});
            colonist->Replace<PositionComponent>(eng::Vector3{3.0f + n, 0, -2});
            GetEntityWithLinkedColonistId(before.world.c.colonistsStats, id)
                ->Replace<SatietyComponent>(0.25f * (n + 1));
        }
        saved = ColonistsSaveService(before.world.ecs, nullptr, before.provider).Serialize();
    }
    Creation after;
    // Loading goes through the second provider, which is why the colonists are expected to have a
    // controller and an agent and not just their saved components.
    ColonistsSaveService(after.world.ecs, nullptr, after.provider).Apply(saved);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // Looks the colonist up by key, the identity carried across the restart. Its id is read
        // afresh below and used only within the new world.
        ColonistsEntity* colonist = GetEntityWithKey(after.world.c.colonists, keys[static_cast<size_t>(i)]);
        const float n = static_cast<float>(i);
        ASSERT_NE(colonist, nullptr);
        EXPECT_TRUE(colonist->Has<AiControllerComponent>()) << "made by the provider, so it lives";
        const AgentEntity* agent = colonist->Get<LinkedAgent>().Value;
        EXPECT_EQ(agent->Get<PositionComponent>().Value, (eng::Vector3{3.0f + n, 0, -2}));
        const int64_t id = colonist->Get<IdComponent>().Value;
        EXPECT_FLOAT_EQ(
            GetEntityWithLinkedColonistId(after.world.c.colonistsStats, id)->Get<SatietyComponent>().Value,
            0.25f * (n + 1));
    }
    // Guards against duplicates: loading must give the two saved colonists and no additional ones.
    EXPECT_EQ(after.world.c.colonists.GetGroup(ColonistsMatcher::Key()).Count(), 2);
}

TEST(ColonistArrival, OneRequestPerCheckWhileVisibleBedsOutnumberColonists) {
    // The world's systems do not run here, so the requests stay to be counted.
    test::LocationWorld world;
    // Advances the scene's time by n steps of 1/60 s, so 60 steps are one second.
    const auto frames = [&world](int n) {
        for (int i = 0; i < n; ++i)
            world.scene.t.Frame(1.0f / 60);
    };
    auto save = std::make_shared<LocationSaveHandler>();
    auto random = std::make_shared<ScriptedRandom>();
    random->floatAdd = 1.5f; // a check every 4 s
    // Created before there are beds or colonists, so the counts that matter are the ones found at
    // each check.
    RequestNewColonistAfterBedsAdd arrival(world.ecs, save, random);
    // A live view of the group, so Count follows requests as they are added and destroyed.
    auto& requests = world.c.taskRequest.GetGroup(TaskRequestMatcher::AddNewColonist());
    // Three visible beds against one colonist leave room for two more. The fourth bed must not
    // count.
    for (int i = 0; i < 3; ++i)
        world.c.bed.CreateEntity()->Set<Visible>(true);
    world.c.bed.CreateEntity(); // not visible
    world.c.colonists.CreateEntity()->Add<KeyComponent>("one[colonist]");

    frames(600);
    EXPECT_EQ(requests.Count(), 0) << "nothing before the save has loaded";
    arrival.ForceTick();
    EXPECT_EQ(requests.Count(), 1) << "a forced check does not wait for the load";
    // Removes the forced request so that the counts below start from zero.
    for (TaskRequestEntity* request : requests.GetEntities())
        request->Destroy();

    save->WasLoaded().SetValue(true);
    // The time since loading is 3.5 s here, then 4.5 s, 7.5 s and 8.5 s. With checks at about 4 s
    // and 8 s, the expected counts are 0, 1, 1 and 2.
    frames(3 * 60 + 30);
    EXPECT_EQ(requests.Count(), 0) << "the first check comes at the first tick past 3.5 s";
    frames(60);
    EXPECT_EQ(requests.Count(), 1) << "one request per check";
    frames(3 * 60);
    EXPECT_EQ(requests.Count(), 1) << "the next check comes 4 ticks later";
    frames(60);
    EXPECT_EQ(requests.Count(), 2);
    // Brings the colonists to three, equal to the visible beds. The ten seconds that follow span
    // more than one check, so equality alone must be enough to hold requests back.
    world.c.colonists.CreateEntity()->Add<KeyComponent>("two[colonist]");
    world.c.colonists.CreateEntity()->Add<KeyComponent>("three[colonist]");
    frames(10 * 60);
    EXPECT_EQ(requests.Count(), 2) << "as many colonists as visible beds: no more requests";
}
