/*
 * Checks the notice of a newly earned star: the analytics event and count set by its
 * initialization, and the two ways it hides, by an animation event or after the animation's
 * length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/render/Animator.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/newstar/NewStarNotifierPopupController.h"
#include "tests/game/ui/popups/PopupTestWorld.h"

using namespace game;

namespace {

class RecordingAnalytics final : public IAnalyticsAdapter {
public:
    void SendEvent(const EventBase& e) override {
        // An event without parameters or without a step is recorded as its name and a bare colon.
        const eng::sdk::Value* step = e.Params ? e.Params->Find("step") : nullptr;
        sent.push_back(e.Name() + ":" + (step ? eng::sdk::TextForm(*step) : std::string()));
    }
    // Passed on to the other overload, so events for a single network are recorded too.
    void SendEvent(AnalyticsNetwork, const EventBase& e) override { SendEvent(e); }
    std::vector<std::string> sent;
};

struct Star {
    Star() {
        w.container.Bind<RecordingAnalytics>().As<IAnalyticsAdapter>().AsSingle();
        popup = w.Make<NewStarNotifierPopupController>(PopupTemplates::NewStarNotifier);
        if (popup) subscription = popup->OnPopupHidden().Subscribe([this](IPopup*) { ++hidden; });
    }

    test::PopupTestWorld w;
    NewStarNotifierPopupController* popup = nullptr;
    int hidden = 0;
    eng::rx::Subscription subscription;

    // The binding is single, so resolving gives the same recorder the popup writes to.
    [[nodiscard]] std::vector<std::string> Sent() {
        return std::static_pointer_cast<RecordingAnalytics>(w.container.Resolve<IAnalyticsAdapter>())->sent;
    }
};

} // namespace

TEST(NewStarNotifierPopupTest, InitializeReportsTheStarAndShowsItsCount) {
    Star s;
    ASSERT_TRUE(s.popup);
    s.popup->Initialize(3);
    EXPECT_EQ(s.Sent(), (std::vector<std::string>{"tutorial:star3_received"}));
    EXPECT_EQ(s.popup->starsCountLabel->GetText(), "3");
    EXPECT_EQ(s.popup->animator->GetInteger("count"), 3);
}

TEST(NewStarNotifierPopupTest, TheAnimationEventHidesItAndWithoutItTheAnimationsLengthDoes) {
    Star s;
    s.popup->Initialize(1);
    eng::async::Forget(s.popup->Show(true));
    EXPECT_TRUE(s.popup->animator->GetBool("play"));
    // No event: hidden once the animation's length has passed, not before.
    s.w.Run(s.popup->animationLength - 0.1);
    EXPECT_EQ(s.hidden, 0);
    s.w.Run(0.6);
    EXPECT_EQ(s.hidden, 1);

    // The event hides it early; that showing's fallback does not hide the next showing.
    eng::async::Forget(s.popup->Show(true));
    s.w.Run(1);
    s.popup->GetComponentInChildren<HidePopupByAnimationEvent>()->Hide();
    s.w.Run(0.5);
    EXPECT_EQ(s.hidden, 2);
    eng::async::Forget(s.popup->Show(true));
    // With L as the length, the second showing's fallback falls due at L after it began. This
    // showing began 1.5 s later, so the clock stands at L + 0.9: past the old deadline, yet before
    // its own at L + 1.5.
    s.w.Run(s.popup->animationLength - 0.6);
    EXPECT_EQ(s.hidden, 2);
    // Now at L + 1.9, past this showing's own deadline, so it hides once more.
    s.w.Run(1);
    EXPECT_EQ(s.hidden, 3);
}
