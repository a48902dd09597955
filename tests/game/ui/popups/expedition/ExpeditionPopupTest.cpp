#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/common/RewardElementUI.h"
#include "game/ui/popups/expedition/ExpeditionPopupController.h"
#include "tests/game/ui/popups/PopupTestWorld.h"

using namespace game;

namespace {

// Moves through idle, running and finished, and back to idle on a claim. At most one of the two
// flags is set at a time, and the popup picks its button from them.
class Expeditions final : public IExpeditionService {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& HasActualExpedition() const override {
        return running;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& HasExpedition() const override {
        return finished;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>&
    ExpeditionMinutesDuration() const override {
        return minutes;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& ExpeditorsMaxCount() const override {
        return count;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<eng::DateTime>& ExpeditionStart() const override {
        return start;
    }
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& ExpeditionFactor() const override {
        return factor;
    }
    bool TryStartExpedition(const std::vector<ReadyRewardInfo>& rewards) override {
        // A finished expedition blocks a new one until it is claimed, just as a running one does.
        if (running.Value() || finished.Value()) return false;
        offered = rewards;
        running.SetValue(true);
        return true;
    }
    void SetDuration(float durationMinutes) override { minutes.SetValue(durationMinutes); }
    bool TryExceptExpedition() override {
        // Ends a running expedition whatever its progress, and leaves the factor alone, so the
        // popup can go on showing where it stopped.
        if (!running.Value()) return false;
        running.SetValue(false);
        finished.SetValue(true);
        return true;
    }
    void ClaimExpedition() override {
        finished.SetValue(false);
        // The progress returns to zero with the claim; the last test reads that from the slider.
        factor.SetValue(0);
    }

    eng::rx::ReactiveProperty<bool> running{false};
    eng::rx::ReactiveProperty<bool> finished{false};
    eng::rx::ReactiveProperty<float> minutes{0};
    eng::rx::ReactiveProperty<int> count{3};
    eng::rx::ReactiveProperty<eng::DateTime> start{eng::DateTime()};
    eng::rx::ReactiveProperty<float> factor{0};
    std::vector<ReadyRewardInfo> offered;
};

class Offer final : public IExpeditionRewardCalculator {
public:
    // Level 0 stands for no upgrade, so the popup shows its root without a level.
    [[nodiscard]] bool HasExpeditionUpgrade() const override { return level > 0; }
    [[nodiscard]] int Level() const override { return level; }
    [[nodiscard]] std::optional<ExpeditionMomentalConfig> Calculate() const override { return config; }
    int level = 0;
    ExpeditionMomentalConfig config;
};

// Works an amount out as its text read as a number.
class Give final : public IRewardGiveHandler {
public:
    [[nodiscard]] ReadyRewardInfo Calculate(const RewardInfo& reward) override {
        // The text must begin with a number, since std::stof throws otherwise; "20" gives 20.
        return ReadyRewardInfo(reward, std::stof(reward.count));
    }
    bool Process(const ReadyRewardInfo&) override { return true; }
};

// The offer is filled in before the popup is made, as the popup reads it when shown. The duration
// is in seconds, while the service takes minutes.
struct ExpeditionWorld {
    explicit ExpeditionWorld(float seconds, int rewards = 2, int level = 0) {
        offer->level = level;
        offer->config.duration = seconds;
        // Amounts rise by ten, so two rewards are "10" and "20".
        for (int i = 0; i < rewards; ++i)
            offer->config._rewardInfos.push_back({"gr_wood", std::to_string(10 * (i + 1)), ""});
        w.container.BindInstance(service).As<IExpeditionService>();
        w.container.BindInstance(offer).As<IExpeditionRewardCalculator>();
        w.container.Bind<Give>().As<IRewardGiveHandler>().AsSingle();
        popup = w.Make<ExpeditionPopupController>(PopupTemplates::ExpeditionPopup);
        if (popup) eng::async::Forget(popup->Show(true));
        w.s.Frame();
    }
    // Joins the names of all active buttons. Comparing with a single name therefore also proves
    // that the other two are hidden.
    [[nodiscard]] std::string Visible() const {
        std::string visible;
        for (const auto& [name, button] :
             {std::pair{"send", popup->sendButton}, std::pair{"return", popup->returnButton},
              std::pair{"claim", popup->claimButton}})
            if (button->gameObject().ActiveSelf()) visible += name;
        return visible;
    }

    test::PopupTestWorld w;
    std::shared_ptr<Expeditions> service = std::make_shared<Expeditions>();
    std::shared_ptr<Offer> offer = std::make_shared<Offer>();
    ExpeditionPopupController* popup = nullptr;
};

} // namespace

TEST(ExpeditionPopupTest, TheOfferIsShownAndHandedToTheService) {
    ExpeditionWorld e(5400, 5, 3);
    ASSERT_TRUE(e.popup);
    // 5400 seconds / 60 = 90 minutes, shown as "1h 30m". Before the start the time left equals the
    // whole duration.
    EXPECT_FLOAT_EQ(e.service->minutes.Value(), 90);
    EXPECT_EQ(e.popup->timerDurationLabel->GetText(), "1h 30m");
    EXPECT_EQ(e.popup->actualDurationLabel->GetText(), "1h 30m");
    EXPECT_EQ(e.popup->colonistsCountLabel->GetText(), "3");
    EXPECT_EQ(e.popup->levelLabel->GetText(), "Lv.3");
    EXPECT_TRUE(e.popup->hasLevelRoot->ActiveSelf());
    EXPECT_FALSE(e.popup->noLevelRoot->ActiveSelf());
    EXPECT_EQ(e.Visible(), "send");
    // Five rewards, three views: three shown, all five offered.
    for (RewardElementUI* view : e.popup->rewardElementUI)
        EXPECT_TRUE(view->gameObject().ActiveSelf());
    e.popup->sendButton->ProcessClick();
    EXPECT_EQ(e.service->offered.size(), 5u);

    // Two rewards and no level: the third reward view stays hidden, and the root without a level
    // replaces the other.
    ExpeditionWorld constant(600);
    EXPECT_FALSE(constant.popup->hasLevelRoot->ActiveSelf());
    EXPECT_TRUE(constant.popup->noLevelRoot->ActiveSelf());
    EXPECT_FALSE(constant.popup->rewardElementUI[2]->gameObject().ActiveSelf());
}

TEST(ExpeditionPopupTest, ProgressTimeLeftAndTheButtonThatFitsTheState) {
    ExpeditionWorld e(5400);
    e.popup->sendButton->ProcessClick();
    e.w.s.Frame();
    EXPECT_EQ(e.Visible(), "return");
    // Half of 90 minutes is left, hence "45m".
    e.service->factor.SetValue(0.5f);
    e.w.Run(1.1);
    EXPECT_FLOAT_EQ(e.popup->expeditionSlider->Value(), 0.5f);
    EXPECT_EQ(e.popup->actualDurationLabel->GetText(), "45m");

    // Recalled at a quarter: claim, the slider and the time left stay where they were.
    e.service->factor.SetValue(0.25f);
    Button::SetLastClickTime(Button::NeverClicked);
    e.popup->returnButton->ProcessClick();
    e.w.Run(1.1);
    EXPECT_EQ(e.Visible(), "claim");
    EXPECT_FLOAT_EQ(e.popup->expeditionSlider->Value(), 0.25f);
    // At 0.25 three quarters remain: 90 * 0.75 = 67.5 minutes, shown as "1h 7m" because seconds
    // are dropped next to hours.
    EXPECT_EQ(e.popup->actualDurationLabel->GetText(), "1h 7m");

    // Nothing left: "0s" until the claim.
    e.service->factor.SetValue(1);
    e.w.Run(1.1);
    // The smart format has nothing to show for a zero span, so the popup's own fallback text
    // appears.
    EXPECT_EQ(e.popup->actualDurationLabel->GetText(), "0s");
    Button::SetLastClickTime(Button::NeverClicked);
    e.popup->claimButton->ProcessClick();
    e.w.Run(1.1);
    EXPECT_EQ(e.Visible(), "send");
    EXPECT_EQ(e.popup->expeditionSlider->Value(), 0);
}
