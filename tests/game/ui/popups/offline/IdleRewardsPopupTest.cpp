/*
 * Checks the popup that tells the player how long they were offline and puts the waiting reward on
 * the notification queue. IdleWorld binds an in-memory calculator, a queue and a hand-set clock
 * before it makes the popup, so the popup works against state the tests hold. A test sets the time
 * away or fills the reward, shows the popup or claims, then reads the labels, the slider, the
 * queue and the count of hide notifications. The time away has to be set before Show, because the
 * texts are checked right after it.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <string>

#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/contracts/NotifiedElementQueueItem.h"
#include "game/ui/popups/common/RewardElementUI.h"
#include "game/ui/popups/offline/IdleRewardsPopupController.h"
#include "tests/game/ui/popups/PopupTestWorld.h"

using namespace game;

namespace {

class Offline final : public IOfflineRewardCalculateService {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<bool>& FeatureAvailable() const override {
        return on;
    }
    // In minutes, like CalculateOfflineTime. The tests see it as "Max: 2h" and as the slider's
    // full length: 45 / 120 = 0.375.
    [[nodiscard]] float MaxOfflineDuration() const override { return 120; }
    [[nodiscard]] float MinOfflineDuration() const override { return 5; }
    [[nodiscard]] float CalculateOfflineTime(eng::DateTime now) const override {
        return static_cast<float>((now - since).TotalMinutes());
    }
    [[nodiscard]] eng::DateTime LastOfflineRewardsCheck() const override { return since; }
    // Empty, so the rewards the tests claim come from their own FillReward calls.
    [[nodiscard]] std::map<std::string, ResourceData> CalculateReward(float) const override { return {}; }

    eng::rx::ReactiveProperty<bool> on{true};
    eng::DateTime since;
};

class Queue final : public INotifiedElementsQueue {
public:
    [[nodiscard]] const std::list<Entry>& ElementsQueue() const override { return entries; }
    void Put(Entry entry) override { entries.push_back(std::move(entry)); }
    void MarkHandled(const Entry& entry) override { entries.remove(entry); }
    std::list<Entry> entries;
};

struct IdleWorld {
    IdleWorld() {
        w.container.BindInstance(offline).As<IOfflineRewardCalculateService>();
        w.container.BindInstance(queue).As<INotifiedElementsQueue>();
        w.container.BindInstance(std::shared_ptr<const eng::Clock>(clock));
        popup = w.Make<IdleRewardsPopupController>(PopupTemplates::OfflineRewardPopup);
        if (popup) subscription = popup->OnPopupStartHiding().Subscribe([this](IPopup*) { ++hiding; });
    }
    // Moves the last check back and leaves the clock alone; the calculator then returns exactly
    // the span, in minutes.
    void Away(eng::TimeSpan span) { offline->since = clock->UtcNow() - span; }
    // Flattens a queued item for comparison: the source first, then "element=count" in queue
    // order. The entry must exist and hold a NotifiedRewardElementQueueItem.
    [[nodiscard]] std::vector<std::string> Claimed(size_t entry) const {
        auto it = queue->entries.begin();
        std::advance(it, entry);
        const auto* item = dynamic_cast<const NotifiedRewardElementQueueItem*>((*it)->data.get());
        std::vector<std::string> rewards{item->source};
        for (const RewardInfo& reward : item->rewards)
            rewards.push_back(reward.element + "=" + reward.count);
        return rewards;
    }

    test::PopupTestWorld w;
    std::shared_ptr<Offline> offline = std::make_shared<Offline>();
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    std::shared_ptr<eng::ManualClock> clock = std::make_shared<eng::ManualClock>();
    IdleRewardsPopupController* popup = nullptr;
    int hiding = 0;
    // Declared last and so destroyed first: its callback writes to hiding through this.
    eng::rx::Subscription subscription;
};

} // namespace

TEST(IdleRewardsPopupTest, TheTimeAwayAgainstTheCap) {
    struct Case {
        eng::TimeSpan away;
        const char* shown;
        float slider;
    };
    // The label gives the real time away and the slider stops at the cap: 3h is 180 / 120 = 1.5,
    // held at 1. Hours do not roll over into days, so 26h 10m stays as it is.
    for (const Case& c :
         {Case{eng::TimeSpan::FromMinutes(45), "45m", 0.375f}, Case{eng::TimeSpan(3, 0, 0), "3h", 1},
          Case{eng::TimeSpan(26, 10, 0), "26h 10m", 1}}) {
        IdleWorld i;
        ASSERT_TRUE(i.popup);
        i.Away(c.away);
        eng::async::Forget(i.popup->Show(true));
        EXPECT_EQ(i.popup->maxDurationLabel->GetText(), "Max: 2h");
        EXPECT_EQ(i.popup->currentDurationLabel->GetText(),
                  std::string("You were offline for <color=#892201>") + c.shown + "</color>");
        EXPECT_FLOAT_EQ(i.popup->progressSlider->Value(), c.slider);
    }
}

TEST(IdleRewardsPopupTest, SmallAmountsAreLeftOutAndExtraRewardsAreClaimedUnshown) {
    IdleWorld i;
    // Of four amounts 0.05 and 0.09 are dropped. The two kept ones take the first two views
    // without a gap, and the third view is switched off.
    i.popup->FillReward({{"gr_food", {5}}, {"gr_stone", {0.05f}}, {"gr_wood", {12}}, {"gems", {0.09f}}});
    ASSERT_EQ(i.popup->rewardElementUI.size(), 3u);
    EXPECT_TRUE(i.popup->rewardElementUI[0]->gameObject().ActiveSelf());
    EXPECT_EQ(i.popup->rewardElementUI[0]->countLabel->GetText(), "5");
    EXPECT_EQ(i.popup->rewardElementUI[1]->countLabel->GetText(), "12");
    EXPECT_FALSE(i.popup->rewardElementUI[2]->gameObject().ActiveSelf());

    // Four rewards for three views: the view hidden by the last fill comes back, and d has no view
    // but is still claimed.
    i.popup->FillReward({{"a", {1}}, {"b", {2}}, {"c", {3}}, {"d", {4}}});
    EXPECT_TRUE(i.popup->rewardElementUI[2]->gameObject().ActiveSelf());
    i.popup->TakeReward();
    ASSERT_EQ(i.queue->entries.size(), 1u);
    EXPECT_EQ(i.Claimed(0), (std::vector<std::string>{"afk", "a=1", "b=2", "c=3", "d=4"}));
}

TEST(IdleRewardsPopupTest, AClaimPutsThePreparedRewardOnceAndAlwaysHides) {
    IdleWorld i;
    i.Away(eng::TimeSpan::FromMinutes(30));
    // Filled before Show, and the claim below still finds it, so showing does not clear a prepared
    // reward.
    i.popup->FillReward({{"gr_wood", {12}}});
    eng::async::Forget(i.popup->Show(true));
    i.popup->TakeReward();
    EXPECT_EQ(i.queue->entries.size(), 1u);
    // The claim also resets the bar, which stood at 30 / 120 = 0.25.
    EXPECT_EQ(i.popup->progressSlider->Value(), 0);
    EXPECT_EQ(i.hiding, 1);
    // The pooled popup claimed again before its next fill puts nothing, and still hides.
    i.popup->TakeReward();
    EXPECT_EQ(i.queue->entries.size(), 1u);
    EXPECT_EQ(i.hiding, 2);
    // Nothing above 0.1 (a float 0.1 is above it, widened): nothing to claim.
    i.popup->FillReward({{"gr_wood", {0.05f}}});
    i.popup->TakeReward();
    EXPECT_EQ(i.queue->entries.size(), 1u);
    EXPECT_EQ(i.hiding, 3);
}
