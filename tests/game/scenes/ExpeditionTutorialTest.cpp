// The expedition tutorial on the running location, started by its link of the chain once the main
// tutorial is finished and played by taps on what it points at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SceneWalk.h"
#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/foundation/contracts/IExpeditionService.h"
#include "game/foundation/contracts/ITutorialPassService.h"
#include "game/foundation/contracts/PopupData.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/gui/input/TouchLocker.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/expedition/Expedition_TutorialHandler.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/VignetteView.h"
#include "game/ui/indicators/hud/HudClock.h"
#include "game/ui/popups/expedition/ExpeditionPopupController.h"
#include "game/ui/popups/settings/SettingsPopupController.h"
#include "tests/game/scenes/DrawOrder.h"
#include "tests/game/scenes/LocationRun.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

using H = Expedition_TutorialHandler;
// Every link of the chain passed but the expedition's own: it starts with the location.
const std::string PassedBefore = test::PastTheChainWithout({"ExpeditionTutorial"});

// With every other link of the chain already passed, the expedition's is the one left to start, so
// the steps, locks and published ids that the tests read come from this tutorial.
struct ExpeditionRun : test::LocationRun {
    ExpeditionRun() : LocationRun(PassedBefore) {}

    // Looked up afresh on each call, and null while no handler is running. A caller that
    // dereferences the result has to wait for it first, and a pointer kept from an earlier call
    // must not be used once the handler has stopped.
    [[nodiscard]] Expedition_UITutorial* View() const {
        H* handler = Handler<H>();
        return handler ? handler->gameObject().GetComponentInChildren<Expedition_UITutorial>() : nullptr;
    }
    // Searches active objects, so null also covers a button that exists but is still switched off.
    // That makes it usable as a wait condition for the tutorial switching the button on.
    [[nodiscard]] static eng::GameObject* MainScreenButton() {
        const auto buttons = eng::FindActiveComponents<ExpeditionButtonHandler>();
        return buttons.empty() ? nullptr : &buttons.front()->gameObject();
    }
    // The main screen's button tapped, the rewards looked at, the expedition sent from the popup.
    void SendExpedition() {
        // A failed ASSERT in this helper returns from the helper alone; the calling test goes on
        // with its next line.
        ASSERT_TRUE(Until([this] { return View() && MainScreenButton(); }, 3));
        f->Frames(60); // the button takes taps once it is in
        Press(*MainScreenButton());
        ASSERT_TRUE(Until([this] { return popups->Last<ExpeditionPopupController>() != nullptr; }, 3));
        auto* popup = popups->Last<ExpeditionPopupController>();
        // The popup shows its rewards first, with input locked. Waiting for the buttons' canvas
        // keeps the tap on the send button from landing during that lock.
        ASSERT_TRUE(Until([this] { return IsShown(View()->buttonsCanvas); }, 6));
        ASSERT_TRUE(Until([popup] { return popup->sendButton->gameObject().ActiveInHierarchy(); }, 2));
        Press(popup->sendButton->gameObject());
        // The id is stored as soon as the expedition is sent, so on return the handler is still
        // running and its speeches are yet to play.
        ASSERT_TRUE(Until([this] { return Stored("ExpeditionTutorial"); }, 3));
    }
    [[nodiscard]] bool Feature(FeatureType type) const {
        return location->Resolve<IAvailableFeature>()->IsAvailable(type)->Value();
    }
};

} // namespace

TEST(ExpeditionTutorialTest, TheButtonThePopupsRewardsAndButtonsLeadToAnExpeditionThenTwoSpeechesAndThePass) {
    // Declared before the run, so errors logged while the location starts are counted too.
    eng::test::LogCapture log;
    ExpeditionRun run;
    ASSERT_NE(run.location, nullptr);
    std::vector<std::string> published;
    // The callback holds published by reference. Locals are destroyed in reverse order, so
    // published, declared first, outlives the subscription.
    auto watch = run.location->Resolve<ITutorialPassService>()->PassedTutorials().ObserveAdd().Subscribe(
        [&published](const auto& added) { published.push_back(added.value); });
    ASSERT_TRUE(run.Until([&run] { return run.View() && ExpeditionRun::MainScreenButton(); }, 3))
        << "the link starts the tutorial, which switches the main screen's button on";
    EXPECT_TRUE(run.Feature(FeatureType::Expedition_MainScreen));
    EXPECT_EQ(run.Steps(), std::vector<std::string>{"start"});
    run.f->Frames(10);
    EXPECT_TRUE(test::LocationRun::IsShown(run.View()->goExpeditionCanvas));
    // The hand's tip stands where a tap lands on the button (its pivot is on its top edge).
    const eng::Vector3 tip = run.View()->indicatorElementRoots.front()->transform().Position();
    // ScreenPointOf returns an optional, and an empty one equals no vector, so a button without a
    // screen point fails here as well. The comparison has no tolerance.
    EXPECT_EQ((eng::Vector2{tip.x, tip.y}),
              eng::InputReplay::ScreenPointOf(*ExpeditionRun::MainScreenButton()))
        << "the hand is on the button";
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_TRUE(run.Ticking()) << "the clock is left alone";

    // Another popup does not advance it.
    UiInputBus::Send("open-settings");
    run.f->Frames(30);
    EXPECT_TRUE(test::LocationRun::IsShown(run.View()->goExpeditionCanvas));
    auto* settings = run.popups->Last<SettingsPopupController>();
    ASSERT_NE(settings, nullptr);
    eng::async::Forget(settings->Hide(true));
    run.f->Frames(30);
    // Nor does a popup event about something that is no popup of this game.
    int notAPopup = 0;
    // Sent straight on the popups' bus with no popup opened. The address serves as a pointer value
    // that matches no real popup, and the int stays in scope for the frames that follow.
    run.location->Resolve<IEventBusesProvider>()
        ->GetWritable(GuiEventBusConstants::Popups::Key)
        .Send(GuiEventBusConstants::Popups::Showing,
              std::make_shared<PopupData>(reinterpret_cast<IPopup*>(&notAPopup)));
    run.f->Frames(2);
    EXPECT_TRUE(test::LocationRun::IsShown(run.View()->goExpeditionCanvas));

    run.Press(*ExpeditionRun::MainScreenButton());
    ASSERT_TRUE(run.Until([&run] { return run.popups->Last<ExpeditionPopupController>() != nullptr; }, 3));
    auto* popup = run.popups->Last<ExpeditionPopupController>();
    ASSERT_TRUE(run.Until([&run] { return test::LocationRun::IsShown(run.View()->rewardCanvas); }, 2));
    EXPECT_GT(TouchLocker::LockersCount().Value(), 0) << "the rewards are shown with input locked";
    const eng::Vector3 onRewards = run.View()->indicatorElementRoots.front()->transform().Position();
    EXPECT_EQ((eng::Vector2{onRewards.x, onRewards.y}),
              eng::InputReplay::ScreenPointOf(*popup->RewardsRoot()));
    run.f->Frames(20);
    // DrawnAt skips graphics with an alpha of 0.01 or less, hence the frames run beforehand. It
    // returns the last index drawn for each object: with the darkening's last graphic at 12, the
    // rewards' last must be at 13 or later.
    test::ExpectDrawnAbove(*popup->RewardsRoot(), run.View()->onlyOneVingette->gameObject());
    ASSERT_TRUE(run.Until([&run] { return test::LocationRun::IsShown(run.View()->buttonsCanvas); }, 4));
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0) << "the buttons can be tapped";
    // The buttons' phase has a darkening of its own, not the one checked for the rewards.
    test::ExpectDrawnAbove(*popup->ExpeditionButtonsRoot(), run.View()->overlayVignetteView->gameObject());
    // Reaching the buttons is not enough for the pass; it is stored once the expedition is sent.
    EXPECT_FALSE(run.Stored("ExpeditionTutorial"));

    ASSERT_TRUE(run.Until([popup] { return popup->sendButton->gameObject().ActiveInHierarchy(); }, 2));
    run.Press(popup->sendButton->gameObject());
    ASSERT_TRUE(run.Until([&run] { return run.Stored("ExpeditionTutorial"); }, 3))
        << "the expedition is under way";
    EXPECT_TRUE(run.location->Resolve<IExpeditionService>()->HasActualExpedition().Value());
    EXPECT_EQ(run.Steps(), (std::vector<std::string>{"start", "expedition_start", "complete"}));
    // Storing the id and publishing it are separate moments: here it is stored and the last step
    // reported, while subscribers have heard nothing yet.
    EXPECT_TRUE(published.empty());
    // No hand is left on the popup's buttons while the speeches lock input.
    run.f->Frames(40);
    // The hand objects may stay in the hierarchy. What counts is that none of their graphics is
    // drawn with a visible alpha.
    for (const HandView* hand : run.View()->gameObject().GetComponentsInChildren<HandView>())
        EXPECT_FALSE(test::DrawnAt(hand->gameObject()).has_value())
            << "a hand still points during the speeches";

    // Two speeches of three seconds and their fades, input locked; then the id goes out.
    run.f->Frames(60 * 6);
    // About 40 + 360 = 400 frames have run since the pass was stored. At 60 frames a second the
    // speeches alone take 2 * 3 * 60 = 360, so this holds as long as the fades add more than some
    // 40 frames.
    EXPECT_TRUE(published.empty()) << "the second speech still fades";
    EXPECT_GT(TouchLocker::LockersCount().Value(), 0);
    ASSERT_TRUE(run.Until([&published] { return !published.empty(); }, 2));
    EXPECT_EQ(published, std::vector<std::string>{"ExpeditionTutorial"});
    EXPECT_TRUE(run.Feature(FeatureType::QuestHelper)) << "the link switches the quest helper on";
    ASSERT_TRUE(run.Until([&run] { return run.Handler<H>() == nullptr; }, 2)) << "the handler stops";
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0);
    EXPECT_EQ(log.Errors(), 0u);
}

TEST(ExpeditionTutorialTest, OnceTheExpeditionIsUnderWayAStopDuringTheSpeechesStillPublishesThePass) {
    eng::test::LogCapture log;
    ExpeditionRun run;
    ASSERT_NE(run.location, nullptr);
    run.SendExpedition();
    // Subscribed after the pass is stored but before the speeches can end, so the publication is
    // still to come.
    std::vector<std::string> published;
    auto watch = run.location->Resolve<ITutorialPassService>()->PassedTutorials().ObserveAdd().Subscribe(
        [&published](const auto& added) { published.push_back(added.value); });
    run.f->Frames(60);
    // If the id were already out, the check after the stop would prove nothing about ForceStop.
    ASSERT_TRUE(published.empty());
    run.Handler<H>()->ForceStop();
    // Only about 60 of the speeches' 360 frames have passed, so an id that arrives within these
    // two frames comes from the stop and not from the speeches running out.
    run.f->Frames(2);
    // Comparing the whole list also shows that the id goes out once, not twice.
    EXPECT_EQ(published, std::vector<std::string>{"ExpeditionTutorial"});
    EXPECT_EQ(run.Handler<H>(), nullptr);
    EXPECT_EQ(TouchLocker::LockersCount().Value(), 0) << "the speeches' lock goes with the handler";
    EXPECT_TRUE(run.Feature(FeatureType::QuestHelper));
    EXPECT_EQ(log.Errors(), 0u);
}
