// The offline reward and expedition popups on the real first location, headless: a player back
// after 45 minutes is shown the time away and claims its wood through the reward overlay; the
// expedition command opens the expedition popup, whose send button starts the expedition.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/Text.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/foundation/contracts/PopupData.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/gui/ui/Button.h"
#include "game/location/expeditions/IExpeditionService.h"
#include "game/ui/popups/expedition/ExpeditionPopupController.h"
#include "game/ui/popups/offline/IdleRewardsPopupController.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/game/scenes/ShownPopups.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// Looks the buffer's entity up anew on each call, so the value is current. The buffer has to exist
// already, as the result of the lookup is used unchecked.
double Wood(eng::di::Container& location) {
    Contexts& c = location.Resolve<IEcsContext>()->Contexts();
    return GetEntityWithResourcesBufferKey(c.resourcesBuffer, "wood-buffer")
        ->Get<ResourcesCountComponent>()
        .Value;
}

using test::Shown;

} // namespace

// Two launches share one device storage: the first leaves the game with the feature on, the second
// comes back later by the simulated clock.
TEST(RewardPopupsOnLocationTest, BackAfterFortyFiveMinutesThePlayerClaimsTheOfflineWood) {
    auto device = std::make_shared<eng::MemoryStorage>();
    eng::DateTime left;
    {
        test::GameFixture f(eng::assets::AssetDatabase::DefaultContentRoot(), device);
        eng::di::Container* location = f.StartOnLocation();
        ASSERT_NE(location, nullptr);
        // The feature is switched on in this launch only, so the second one depends on that state
        // having been saved.
        location->Resolve<IAvailableFeaturesService>()->AffectAvailable(FeatureType::OfflineReward_1, true);
        // Pausing stands for the player leaving the app; the time is read right after it, as the
        // start of the absence.
        f.t.app().RaisePause(true);
        left = f.t.clock().UtcNow();
    }
    // Created after the first launch has ended, so only the errors of the return are counted.
    eng::test::LogCapture log;
    test::GameFixture f(eng::assets::AssetDatabase::DefaultContentRoot(), device);
    // The clock has to be moved before the location starts, because the time away is worked out on
    // the way in. The 45 minutes lie below the 2 hours shown as the maximum, so the label gives
    // them in full.
    f.t.clock().SetUtcNow(left + eng::TimeSpan::FromMinutes(45));
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);
    f.Frames(20);
    // The popups controller keeps the shown popups under the GUI manager, which outlives the scenes.
    IdleRewardsPopupController* popup = nullptr;
    // Goes through the persistent scene's roots and keeps the first match; the later roots are
    // then skipped.
    for (eng::GameObject* root : f.scenes.PersistentScene().RootObjects())
        if (!popup) popup = root->GetComponentInChildren<IdleRewardsPopupController>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->currentDurationLabel->GetText(), "You were offline for <color=#892201>45m</color>");
    EXPECT_EQ(popup->maxDurationLabel->GetText(), "Max: 2h");
    ASSERT_NE(popup->QueueData(), nullptr);

    // Read just before the claim, so that wood from the loading is not taken for the reward.
    const double wood = Wood(*location);
    Button::SetLastClickTime(Button::NeverClicked);
    popup->claimButton->ProcessClick();
    // The claim goes through the reward overlay, so the wood arrives many frames after the click.
    f.Frames(300);
    EXPECT_GT(Wood(*location), wood);
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(RewardPopupsOnLocationTest, TheExpeditionCommandOpensThePopupThatSendsTheExpedition) {
    test::GameFixture f;
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);
    // The recorder has to subscribe before the command is sent, as it only learns of popups from
    // events that come after it.
    Shown shown(*location);
    UiInputBus::Send(ExpeditionPopupHandler::OpenExpeditionPopup);
    f.Frames(30);
    // Null here would mean that nothing was shown or that the latest popup is of another kind.
    auto* popup = shown.Last<ExpeditionPopupController>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->timerDurationLabel->GetText().empty());
    // The click below calls the button directly and needs no visible button, so its being active
    // is checked separately.
    ASSERT_TRUE(popup->sendButton->gameObject().ActiveSelf());
    // The buttons' shared click debounce runs on real time across fixtures.
    Button::SetLastClickTime(Button::NeverClicked);
    popup->sendButton->ProcessClick();
    f.Frames(5);
    // The service and the popup are both checked: the expedition is running, and the popup now
    // offers the return button.
    EXPECT_TRUE(location->Resolve<IExpeditionService>()->HasActualExpedition().Value());
    EXPECT_TRUE(popup->returnButton->gameObject().ActiveSelf());
}
