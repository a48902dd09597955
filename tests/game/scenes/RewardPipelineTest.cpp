/*
 * Follows rewards through a running location, from their arrival to the player's gems and the
 * analytics report. They enter in two ways, as an event on the rewards bus or as an item put in
 * the notification queue, and in both cases the popup bus shows an overlay before the gems count.
 * A single storage object serves two launches, so a reward queued just before a simulated crash
 * has to be given by the next one. The gem total is carried along in one variable, and each
 * expectation builds on the amounts given before it.
 */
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
        // The order of the tests matters: the pointer is null for an event without an origin, and
        // std::get throws when the value is not a string, so the name and the pointer are checked
        // first.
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
        // Set before the game starts, and only for this launch; the second one finds it in the
        // shared storage.
        f.storage->SetInt(TB::PrivacyKey, 1);
        f.game->Start();
        f.Frames(100);
        eng::di::Container* location = f.LocationContainer();
        ASSERT_NE(location, nullptr);
        ASSERT_TRUE(location->Resolve<ILocationSaveHandler>()->WasLoaded().Value());
        EXPECT_NE(location->Resolve<IFlyService>(), nullptr);
        auto gemService = location->Resolve<IGemService>();
        gems = gemService->Gems().Value();
        int overlays = 0;
        auto shown = location->Resolve<IEventBusesProvider>()->Get("popups").OnTriggered().Subscribe(
            [&overlays](const EventBusData& e) { overlays += e.Key == "popup.showing" ? 1 : 0; });

        // An order's rewards arrive on the rewards bus.
        location->Resolve<IEventBusesProvider>()
            ->GetWritable(RewardBusData::BusKey)
            .Send(RewardBusData::GiveKey,
                  std::make_shared<RewardBusData>(RewardElementDTO{"gems", "", "5"}, "task"));
        // Given once the reward overlay has shown it and hidden.
        f.Frames(30);
        // The total must still be unchanged while the overlay is up, so a reward given on arrival
        // would fail here.
        EXPECT_FLOAT_EQ(gemService->Gems().Value(), gems);
        f.Frames(200);
        EXPECT_EQ(overlays, 1);
        EXPECT_FLOAT_EQ(gemService->Gems().Value(), gems + 5);
        EXPECT_EQ(RewardReports(f, "task"), 1u);
        gems += 5;

        // A quest's reward is queued and given; another is queued just before the game is killed.
        auto queue = location->Resolve<INotifiedElementsQueue>();
        auto item = std::make_shared<NotifiedRewardElementQueueItem>();
        item->source = "quests";
        // The amount stands in the second field here, while the bus reward above carries it in the
        // third; both forms have to be understood.
        item->rewards = {{"gems", "2", ""}};
        queue->Put(std::make_shared<QueueElementWrapper>(item));
        f.Frames(200);
        // The counter is never reset: one overlay for the order and one for the quest.
        EXPECT_EQ(overlays, 2);
        EXPECT_FLOAT_EQ(gemService->Gems().Value(), gems + 2);
        EXPECT_EQ(RewardReports(f, "quests"), 1u);
        EXPECT_TRUE(queue->ElementsQueue().empty());
        gems += 2;

        auto pending = std::make_shared<NotifiedRewardElementQueueItem>();
        pending->source = "bear";
        // An amount may also be a formula: 2*3+1 gives the 7 gems expected after the restart.
        pending->rewards = {{"gems", "@2*3+1", ""}};
        queue->Put(std::make_shared<QueueElementWrapper>(pending));
        // No frame runs between the Put and the crash, so the overlay has no chance to show this
        // reward in the first launch.
        f.memory->SimulateCrash();
    }
    test::GameFixture f(eng::assets::AssetDatabase::DefaultContentRoot(), storage);
    f.game->Start();
    // These frames have to cover both the loading and the overlay of the restored reward.
    f.Frames(300);
    eng::di::Container* location = f.LocationContainer();
    ASSERT_NE(location, nullptr);
    // The variable already holds the start value plus 5 and 2, so with these 7 the player is 14
    // gems up in all.
    EXPECT_FLOAT_EQ(location->Resolve<IGemService>()->Gems().Value(), gems + 7);
    // Exactly one report, so the restored reward was not given twice; the empty queue below shows
    // that it will not come again.
    EXPECT_EQ(RewardReports(f, "bear"), 1u);
    EXPECT_TRUE(location->Resolve<INotifiedElementsQueue>()->ElementsQueue().empty());
    // Every batch went through the reward overlay.
    EXPECT_EQ(log.Errors(), 0u);
}
