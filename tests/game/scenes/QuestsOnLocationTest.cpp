// The quests, the stars and the location's analytics on the real first location, headless: the
// first three quests show after the load, building the sawmill completes the first, collecting it
// queues its wood and reports it, and the location reports where the player is and its level.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/IEnergyProvider.h"
#include "game/foundation/contracts/ILocationStarsProgress.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/location/stars/StarsEcsApplyListener.h"
#include "game/meta/quests/IQuestService.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

const std::string Sawmill = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";
const std::string SawmillBoard = "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd";

// The names of the analytics calls that reached the product analytics, in order.
std::vector<std::string> Reported(const test::GameFixture& f) {
    std::vector<std::string> names;
    for (const auto& call : f.sink->Calls(eng::sdk::StandInNetwork::ProductAnalytics))
        names.push_back(call.name);
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

} // namespace

TEST(QuestsOnLocationTest, BuildingTheSawmillCompletesItsQuestAndItsRewardIsQueuedAndReported) {
    eng::test::LogCapture log;
    test::GameFixture f;
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);
    f.Frames(5);
    auto quests = location->Resolve<IQuestService>();
    ASSERT_EQ(quests->QuestsToShow().Count(), 3);
    // The first shelter's quest leads the list, the first tutorial's claim; the sawmill's is shown too.
    EXPECT_EQ(quests->QuestsToShow()[0]->Id, "build_shelter_1");
    EXPECT_EQ(quests->QuestsToShow()[2]->Id, "build_sawmill");
    EXPECT_NE(location->Resolve<ILocationStarsProgress>(), nullptr);
    EXPECT_EQ(location->Resolve<ILocationStarsCalculateHandler>()->MaxStars().Value(), 3);

    std::vector<std::string> completed;
    auto watch = quests->QuestCompleted().Subscribe([&](const std::string& id) { completed.push_back(id); });
    Contexts& c = location->Resolve<IEcsContext>()->Contexts();
    // Enough free power for the first level, as completed orders would give it.
    GetEntityWithKey(c.building, Sawmill)->Replace<FreePowerCountComponent>(100);
    TaskRequestEntity& build = *c.taskRequest.CreateEntity();
    build.Add<RequestBuildingUpgradeComponent>(Sawmill, RequestBuildingUpgradeComponent::Data{true, +1});
    f.t.Frames(90, 1.0 / 30);
    ASSERT_EQ(completed, std::vector<std::string>{"build_sawmill"});
    quests->CollectReward("build_sawmill");
    EXPECT_EQ(quests->CompletedQuests().Count(), 1);
    f.Frames(60);
    const auto reported = Reported(f);
    for (const char* name : {"location", "location_level", "quest_complete"})
        EXPECT_TRUE(Has(reported, name)) << name;
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(QuestsOnLocationTest, TheLocationReportsRunningOutOfEnergyAndAnEmptyGenerator) {
    test::GameFixture f;
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);
    location->Resolve<IEnergyProvider>()->ApplyEnergy(0);
    location->Resolve<IEventBusesProvider>()->DefaultWritable().Send("BoardCantBeGenerated",
                                                                     std::string(SawmillBoard));
    f.Frames(5);
    const auto calls = f.sink->Calls(eng::sdk::StandInNetwork::ProductAnalytics);
    const auto empty = std::find_if(calls.begin(), calls.end(),
                                    [](const auto& call) { return call.name == "producer_isempty"; });
    ASSERT_NE(empty, calls.end());
    EXPECT_EQ(empty->params, (eng::sdk::ValueMap{{"location", std::string("location-1")},
                                                 {"building", std::string("sawmill")},
                                                 {"building_level", 0}}));
    EXPECT_TRUE(Has(Reported(f), "out_of_energy"));
}
