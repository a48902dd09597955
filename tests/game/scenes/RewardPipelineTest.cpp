#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "game/board/model/IGemService.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/foundation/contracts/IFlyService.h"
#include "game/foundation/contracts/INotifiedElementsQueue.h"
#include "game/foundation/contracts/IRewardGiveHandler.h"
#include "game/foundation/contracts/RewardBusData.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// The "reward" events of that origin that reached the product analytics.
size_t RewardReports(const test::GameFixture& f, const std::string& origin) {
    const std::vector<eng::sdk::SdkCall> calls = f.sink->Calls(eng::sdk::StandInNetwork::ProductAnalytics);
    return static_cast<size_t>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) {
        const eng::sdk::Value* value = call.params.Find("reward_origin");
        return call.name == "reward" && value && std::get<std::string>(*value) == origin;
    }));
}

} // namespace

TEST(RewardPipelineTest, TheLocationGivesQueuedAndBusRewardsAndKeepsUnshownOnesAcrossAKill) {
    eng::test::LogCapture log;
    auto storage = std::make_shared<eng::MemoryStorage>();
    float gems = 0;
    {
        test::GameFixture f(eng::assets::AssetDatabase::DefaultContentRoot(), storage);
        f.storage->SetInt(TB::PrivacyKey, 1);
        f.game->Start();
        f.Frames(100);
        eng::di::Container* location = f.LocationContainer();
        ASSERT_NE(location, nullptr);
        ASSERT_TRUE(location->Resolve<ILocationSaveHandler>()->WasLoaded().Value());
        EXPECT_NE(location->Resolve<IFlyService>(), nullptr);
        auto gemService = location->Resolve<IGemService>();
        gems = gemService->Gems().Value();

        // An order's rewards arrive on the rewards bus.
        location->Resolve<IEventBusesProvider>()
            ->GetWritable(RewardBusData::BusKey)
            .Send(RewardBusData::GiveKey,
                  std::make_shared<RewardBusData>(RewardElementDTO{"gems", "", "5"}, "task"));
        f.Frames(70);
        EXPECT_FLOAT_EQ(gemService->Gems().Value(), gems + 5);
        EXPECT_EQ(RewardReports(f, "task"), 1u);
        gems += 5;

        // A quest's reward is queued and given; another is queued just before the game is killed.
        auto queue = location->Resolve<INotifiedElementsQueue>();
        auto item = std::make_shared<NotifiedRewardElementQueueItem>();
        item->source = "quests";
        item->rewards = {{"gems", "2", ""}};
        queue->Put(std::make_shared<QueueElementWrapper>(item));
        f.Frames(3);
        EXPECT_FLOAT_EQ(gemService->Gems().Value(), gems + 2);
        EXPECT_EQ(RewardReports(f, "quests"), 1u);
        EXPECT_TRUE(queue->ElementsQueue().empty());
        gems += 2;

        auto pending = std::make_shared<NotifiedRewardElementQueueItem>();
        pending->source = "bear";
        pending->rewards = {{"gems", "@2*3+1", ""}};
        queue->Put(std::make_shared<QueueElementWrapper>(pending));
        f.memory->SimulateCrash();
    }
    test::GameFixture f(eng::assets::AssetDatabase::DefaultContentRoot(), storage);
    f.game->Start();
    f.Frames(100);
    eng::di::Container* location = f.LocationContainer();
    ASSERT_NE(location, nullptr);
    EXPECT_FLOAT_EQ(location->Resolve<IGemService>()->Gems().Value(), gems + 7);
    EXPECT_EQ(RewardReports(f, "bear"), 1u);
    EXPECT_TRUE(location->Resolve<INotifiedElementsQueue>()->ElementsQueue().empty());
    // The game has no reward overlay yet: each of the three batches was given without it, after the
    // popups controller's one line.
    const std::vector<std::string> errors = log.sink().Texts(eng::LogLevel::Error);
    EXPECT_EQ(errors.size(), 3u);
    for (const std::string& error : errors)
        EXPECT_NE(error.find("by type: RewardFly"), std::string::npos) << error;
}
