// Who goes on the location's expedition: the census, the draw and the roster's saved form; and
// what the expedition offers.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/ecs/contexts/Contexts.h"
#include "tests/game/location/expeditions/ExpeditionWorld.h"

using namespace game;
using game::test::ExpeditionWorld;

namespace {

// Only the scene part of the config is filled: workplaces whose workers go without being drawn,
// workplaces whose workers stay out, and how many more are drawn at random. The rewards keep their
// defaults, since the census does not need them.
ExpeditionLocationConfig Census(std::vector<std::string> always, std::vector<std::string> deny, int random) {
    ExpeditionLocationConfig config;
    config.scene.workersFromManufacture = std::move(always);
    config.scene.denyManufactures = std::move(deny);
    config.scene.randomWorkersCount = random;
    return config;
}

bool Has(const std::vector<std::string>& keys, const std::string& key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The reward is the same in each offer, so the duration alone tells which row of a table was
// chosen.
ExpeditionMomentalConfig Offer(float seconds) {
    ExpeditionMomentalConfig offer;
    offer.duration = seconds;
    offer._rewardInfos = {RewardInfo{"gr_wood", "10", ""}};
    return offer;
}

} // namespace

TEST(ExpeditionRosterTest, AlwaysGoWorkersJoinTheDrawAndDeniedWorkersNeverGo) {
    // The expected size is 4: the two sawmill workers go without a draw, and 2 more are drawn from
    // the three left over, other-1, other-2 and idle. The cook is in neither group.
    ExpeditionWorld w(std::make_shared<eng::MemoryStorage>(), Census({"sawmill"}, {"kitchen"}, 2));
    w.Workplace("sawmill", true);
    w.Workplace("kitchen", true);
    w.Colonist("saw-1", "sawmill");
    w.Colonist("saw-2", "sawmill");
    w.Colonist("cook", "kitchen");
    w.Colonist("other-1", "furnace");
    w.Colonist("other-2", "furnace");
    w.Colonist("idle");
    // The census runs in a frame, so the counts below need at least one frame after the colonists
    // exist.
    w.Seconds(1);
    EXPECT_EQ(w.roster->MaxAvailableColonists().Value(), 4);
    EXPECT_EQ(w.service->ExpeditorsMaxCount().Value(), 4);
    // The draw is random, so one pass could succeed by luck. Assign is also repeated with no
    // UnAssign between, which shows that a new draw replaces the roster: the size stays 4 and does
    // not grow.
    for (int draw = 0; draw < 5; ++draw) {
        w.roster->Assign();
        const auto roster = w.Roster();
        EXPECT_EQ(roster.size(), 4u);
        EXPECT_TRUE(Has(roster, "saw-1") && Has(roster, "saw-2"));
        EXPECT_FALSE(Has(roster, "cook"));
    }
    w.roster->UnAssign();
    EXPECT_TRUE(w.Roster().empty());
}

TEST(ExpeditionRosterTest, WorkersOfAHiddenWorkplaceAreOnlyCandidates) {
    ExpeditionWorld w(std::make_shared<eng::MemoryStorage>(), Census({"sawmill"}, {}, 1));
    // With the workplace hidden, its two workers fall back into the random pool, from which 1 is
    // drawn. Had it been visible, both would go and the count would be 2.
    w.Workplace("sawmill", false);
    w.Colonist("saw-1", "sawmill");
    w.Colonist("saw-2", "sawmill");
    w.Seconds(1);
    EXPECT_EQ(w.roster->MaxAvailableColonists().Value(), 1);
    // A start before a census sends whom the last census found; none before the first.
    ExpeditionWorld fresh(std::make_shared<eng::MemoryStorage>(), Census({}, {}, 3));
    // No frame is run here, so anna exists but has not been counted, and Assign has nobody to
    // send.
    fresh.Colonist("anna");
    fresh.roster->Assign();
    EXPECT_TRUE(fresh.Roster().empty());
}

TEST(ExpeditionRosterTest, TheRosterIsWrittenAtEachChangeOfItsSizeOnly) {
    ExpeditionWorld w(std::make_shared<eng::MemoryStorage>(), Census({}, {}, 1));
    w.Colonist("anna");
    w.Seconds(1);
    // Taken after the first frame, so a write made by loading or by the census cannot be mistaken
    // for one made by the calls below.
    const size_t flushes = w.storage->FlushCount();
    w.roster->UnAssign();
    EXPECT_EQ(w.storage->FlushCount(), flushes) << "emptying an empty roster writes nothing";
    w.roster->Assign();
    EXPECT_EQ(w.StoredRoster(), R"(["anna"])");
    EXPECT_GT(w.storage->FlushCount(), flushes) << "flushed at once";
    w.roster->UnAssign();
    EXPECT_EQ(w.StoredRoster(), "[]");
}

TEST(ExpeditionRosterTest, TheDebugHandlerAddsExistingColonistsOnce) {
    ExpeditionWorld w;
    w.Colonist("anna", "sawmill");
    w.Colonist("bob");
    eng::GameObject* object = nullptr;
    // The handler places its debug object among the scene's roots, where it can be found only by
    // name.
    for (eng::GameObject* root : w.world.scene.scenes.ActiveScene().RootObjects())
        if (root->Name() == AssignColonistsOnExpeditionHandler::DebugObjectName) object = root;
    ASSERT_NE(object, nullptr);
    auto* debug = object->GetComponent<AssignColonistsOnExpeditionHandler::ExpeditionHandler>();
    ASSERT_NE(debug, nullptr);
    // An unknown key is dropped and so is the second bob. That leaves anna as the one colonist not
    // yet on the roster, so the random pick has a single possible result; its argument plays no
    // part. The roster keeps the order of adding.
    debug->AddColonist("nobody");
    debug->AddColonist("bob");
    debug->AddColonist("bob");
    debug->PutRandomColonist("ignored");
    EXPECT_EQ(w.Roster(), (std::vector<std::string>{"bob", "anna"}));
}

TEST(ExpeditionRosterTest, TheOfferFollowsTheBuildingsLevelWithinTheTable) {
    ExpeditionWorld w;
    BuildingEntity& outpost = *w.world.c.building.CreateEntity();
    // The building has a key but no level component yet, which is the case the first Level check
    // needs.
    outpost.Add<KeyComponent>("outpost");
    ExpeditionRewardByLevelConfig table;
    table.rewardInfo = {Offer(60), Offer(120), Offer(180)};
    RewardByBuildingLevelCalculator byLevel("outpost", table, w.world.ecs);
    EXPECT_TRUE(byLevel.HasExpeditionUpgrade());
    EXPECT_EQ(byLevel.Level(), 0) << "a building without a level";
    struct Case {
        int level;
        float seconds;
    };
    // The level is a zero-based index into the table: 0 gives the first row, 60, and 2 the third,
    // 180. Level 5 lies past the end and is held at the last row.
    for (const Case& c : {Case{0, 60}, Case{2, 180}, Case{5, 180}}) {
        outpost.Replace<UpgradeLevelComponent>(c.level);
        EXPECT_EQ(byLevel.Calculate()->duration, c.seconds) << "level " << c.level;
    }
    // A key that no building has is treated like level 0 and gets the first row. An empty table
    // gives no offer, even for a building that exists.
    EXPECT_EQ(RewardByBuildingLevelCalculator("nowhere", table, w.world.ecs).Calculate()->duration, 60);
    EXPECT_FALSE(RewardByBuildingLevelCalculator("outpost", {}, w.world.ecs).Calculate());

    // The outpost stands at level 5 by now, yet the constant reward still gives the first row, as
    // it takes no building into account.
    ConstantExpeditionReward constant(table);
    EXPECT_FALSE(constant.HasExpeditionUpgrade());
    EXPECT_EQ(constant.Calculate()->duration, 60);
    EXPECT_FALSE(ConstantExpeditionReward({}).Calculate()) << "an empty table offers nothing";
}
