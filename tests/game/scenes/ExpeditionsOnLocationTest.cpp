// The expedition and the offline rewards on the real first location, headless: an expedition sent
// in the order the expedition popup follows comes back and its wood reaches the store through the
// reward queue; a player back after three hours is offered two hours of production.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/storage/MemoryStorage.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/IExpeditionService.h"
#include "game/foundation/contracts/IRewardGiveHandler.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/location/expeditions/ExpeditionRewardCalculator.h"
#include "game/location/offline/IOfflineRewardCalculateService.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

double Wood(eng::di::Container& location) {
    Contexts& c = location.Resolve<IEcsContext>()->Contexts();
    return GetEntityWithResourcesBufferKey(c.resourcesBuffer, "wood-buffer")
        ->Get<ResourcesCountComponent>()
        .Value;
}

} // namespace

TEST(ExpeditionsOnLocationTest, AnExpeditionSentAsThePopupDoesBringsItsWoodHome) {
    test::GameFixture f;
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);
    auto expedition = location->Resolve<IExpeditionService>();
    ASSERT_TRUE(location->Resolve<IExpeditionInfoProvider>()->ColonistsInExpedition().Empty());

    // The popup's order: the offer, its rewards worked out, the duration in minutes, the start.
    const auto offer = location->Resolve<IExpeditionRewardCalculator>()->Calculate();
    ASSERT_TRUE(offer);
    auto give = location->Resolve<IRewardGiveHandler>();
    std::vector<ReadyRewardInfo> rewards;
    for (const RewardInfo& reward : offer->RewardInfos())
        rewards.push_back(give->Calculate(reward));
    ASSERT_FALSE(rewards.empty());
    EXPECT_EQ(rewards[0].element, "gr_wood");
    expedition->SetDuration(offer->duration / 60);
    ASSERT_TRUE(expedition->TryStartExpedition(rewards));
    const double wood = Wood(*location);

    f.t.clock().Advance(eng::TimeSpan::FromSeconds(offer->duration));
    f.Frames(90);
    ASSERT_TRUE(expedition->HasExpedition().Value());
    expedition->ClaimExpedition();
    f.Frames(120);
    EXPECT_DOUBLE_EQ(Wood(*location), wood + rewards[0].count);
}

TEST(ExpeditionsOnLocationTest, BackAfterThreeHoursThePlayerIsOfferedTwoHours) {
    auto device = std::make_shared<eng::MemoryStorage>();
    eng::DateTime left;
    {
        test::GameFixture f(eng::assets::AssetDatabase::DefaultContentRoot(), device);
        eng::di::Container* location = f.StartOnLocation();
        ASSERT_NE(location, nullptr);
        location->Resolve<IAvailableFeaturesService>()->AffectAvailable(FeatureType::OfflineReward_1, true);
        f.t.app().RaisePause(true); // the player leaves
        left = f.t.clock().UtcNow();
        EXPECT_EQ(location->Resolve<IOfflineRewardCalculateService>()->LastOfflineRewardsCheck(), left);
    }
    eng::test::LogCapture log;
    test::GameFixture f(eng::assets::AssetDatabase::DefaultContentRoot(), device);
    f.t.clock().SetUtcNow(left + eng::TimeSpan::FromHours(3));
    ASSERT_NE(f.StartOnLocation(), nullptr);
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, "Offline reward offered for 120 minutes"));
}
