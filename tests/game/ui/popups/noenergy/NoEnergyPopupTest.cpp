/*
 * Checks the popup offered when energy runs out: a free refill before the energy tutorial is
 * passed, and one paid with gems after it. The world binds a wallet, tutorial progress and a
 * reward queue that tests can read, then shows the popup and counts its purchases and hides. A
 * refill is seen as an entry in the queue rather than as a change of the buffer.
 */
#include <gtest/gtest.h>

#include <list>
#include <set>
#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/foundation/contracts/NotifiedElementQueueItem.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/noenergy/NoEnergyPopupController.h"
#include "tests/game/ui/popups/building/BuildingPopupWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

class Wallet final : public IGemService {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<float>& Gems() const override { return gems; }
    void AddGems(float delta) override { gems.SetValue(gems.Value() + delta); }
    eng::rx::ReactiveProperty<float> gems{0};
};

// Progress lives in a plain set that tests may fill directly. The reactive collection is never
// filled, and a delayed mark does nothing and returns null, so only the direct calls count here.
class Passed final : public ITutorialPassService {
public:
    [[nodiscard]] bool IsTutorialPassed(const std::string& key) const override {
        return passed.contains(key);
    }
    void MarkTutorialPassed(const std::string& key) override { passed.insert(key); }
    [[nodiscard]] const eng::rx::ReactiveCollection<std::string>& PassedTutorials() const override {
        return out;
    }
    [[nodiscard]] std::shared_ptr<eng::rx::IDisposable>
    MarkTutorialPassedDelayed(const std::string&) override {
        return nullptr;
    }
    void ClearTutorialProgress() override { passed.clear(); }
    std::set<std::string> passed;
    eng::rx::ReactiveCollection<std::string> out;
};

class Queue final : public INotifiedElementsQueue {
public:
    [[nodiscard]] const std::list<Entry>& ElementsQueue() const override { return entries; }
    void Put(Entry entry) override { entries.push_back(std::move(entry)); }
    // Removes all entries equal to the given one, not just the first.
    void MarkHandled(const Entry& entry) override { entries.remove(entry); }
    std::list<Entry> entries;
};

// The tutorial state and the energy buffer are settled before the popup is made and shown, because
// whether the refill is free is decided from them by the time a test starts.
struct EnergyWorld : test::BuildingPopupWorld {
    explicit EnergyWorld(bool tutorialPassed, bool energyBuffer = true) {
        if (tutorialPassed) pass->passed.insert("_EnergyTutorial");
        if (energyBuffer) Buffer("gr_energy.global", 0);
        popups.container.BindInstance(wallet).As<IGemService>();
        popups.container.BindInstance(pass).As<ITutorialPassService>();
        popups.container.BindInstance(queue).As<INotifiedElementsQueue>();
        popup = popups.Make<NoEnergyPopupController>(PopupTemplates::NoEnergyPopup);
        // Without a popup there is nothing to subscribe to; the pointer stays null.
        if (!popup) return;
        hidden = popup->OnPopupStartHiding().Subscribe([this](IPopup*) { ++hiding; });
        bought = popup->OnBuy.Subscribe([this](const eng::rx::Unit&) { ++buys; });
        eng::async::Forget(popup->Show(true));
    }
    // Lists the steps of the tutorial events in the order sent. Each such event must carry a step,
    // since the result of Find is dereferenced unchecked.
    [[nodiscard]] std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const auto& sent : location.analytics->Named("tutorial"))
            steps.push_back(eng::sdk::TextForm(*sent.params.Find("step")));
        return steps;
    }
    // Describes the front entry as source:element=count, or gives an empty text for an empty
    // queue. The entry must hold a reward item with at least one reward.
    [[nodiscard]] std::string Queued() const {
        if (queue->entries.empty()) return "";
        const auto* item =
            dynamic_cast<const NotifiedRewardElementQueueItem*>(queue->entries.front()->data.get());
        return item->source + ":" + item->rewards.at(0).element + "=" + item->rewards.at(0).count;
    }

    std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
    std::shared_ptr<Passed> pass = std::make_shared<Passed>();
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    NoEnergyPopupController* popup = nullptr;
    int hiding = 0;
    int buys = 0;
    // Declared after the counters, so the subscriptions are destroyed before the numbers their
    // callbacks change.
    eng::rx::Subscription hidden;
    eng::rx::Subscription bought;
};

} // namespace

TEST(NoEnergyPopupTest, BeforeTheEnergyTutorialTheRefillIsFreeOnce) {
    EnergyWorld e(false);
    ASSERT_TRUE(e.popup);
    EXPECT_TRUE(e.popup->IsFree.Value());
    EXPECT_TRUE(e.popup->freeRoot->ActiveSelf());
    EXPECT_FALSE(e.popup->notFreeRoot->ActiveSelf());
    EXPECT_EQ(e.Steps(), std::vector<std::string>{"out_of_energy_shown"});
    EXPECT_EQ(e.popup->RootCanvas()->SortingLayerName(), "Tutorial");
    EXPECT_EQ(e.popup->RootCanvas()->SortingOrder(), 32762);

    // The free refill queues the same 100 energy as a purchase, marks the tutorial as passed,
    // reports its step and hides the popup.
    e.popup->FreeEnergy();
    EXPECT_EQ(e.Queued(), "buy_energy:gr_energy.global=100");
    EXPECT_TRUE(e.pass->IsTutorialPassed("_EnergyTutorial"));
    EXPECT_EQ(e.Steps(), (std::vector<std::string>{"out_of_energy_shown", "energy_buy"}));
    EXPECT_EQ(e.buys, 1);
    EXPECT_EQ(e.hiding, 1);
    // Half a second of frames lets the hide finish. The flag is read only after that, as the popup
    // turns to the paid form for its next showing.
    e.location.Frames(30, 1.0f / 60);
    EXPECT_FALSE(e.popup->IsFree.Value()) << "the next showing starts paid";
}

TEST(NoEnergyPopupTest, AfterItTwentyFiveGemsBuyTheEnergyAndFewerDoNothing) {
    // The price is 25: with 24 held nothing is taken, queued or hidden, and with exactly 25 the
    // wallet ends at 0.
    for (const float held : {24.0f, 25.0f}) {
        EnergyWorld e(true);
        e.wallet->gems.SetValue(held);
        EXPECT_FALSE(e.popup->IsFree.Value());
        EXPECT_TRUE(e.popup->notFreeRoot->ActiveSelf());
        // With the tutorial already passed, showing the popup reports no tutorial step.
        EXPECT_TRUE(e.Steps().empty());
        e.popup->BuyEnergy();
        EXPECT_FLOAT_EQ(e.wallet->gems.Value(), held >= 25 ? 0 : held);
        EXPECT_EQ(e.Queued(), held >= 25 ? "buy_energy:gr_energy.global=100" : "");
        EXPECT_EQ(e.hiding, held >= 25 ? 1 : 0);
    }
}

TEST(NoEnergyPopupTest, WithoutAnEnergyBufferNothingIsSpentAndOneWarningSaysSo) {
    // Capturing starts before the world is built, so the single warning is the only one from setup
    // and purchase together.
    eng::test::LogCapture log;
    EnergyWorld e(true, false);
    // More than enough gems, so the refusal can only come from the absent buffer, and it must
    // happen before anything is spent.
    e.wallet->gems.SetValue(100);
    e.popup->BuyEnergy();
    EXPECT_FLOAT_EQ(e.wallet->gems.Value(), 100);
    EXPECT_TRUE(e.queue->entries.empty());
    EXPECT_EQ(e.hiding, 0);
    EXPECT_EQ(log.Warnings(), 1u);
}

TEST(NoEnergyPopupTest, TheCloseControlsFollowIsCloseAvailableUntilTheHide) {
    EnergyWorld e(true);
    e.popup->IsCloseAvailable.SetValue(false);
    EXPECT_FALSE(e.popup->closeButton->gameObject().ActiveSelf());
    EXPECT_FALSE(e.popup->backCloseButton->gameObject().ActiveSelf());
    // Hiding makes closing available again, so a showing that forbade it does not carry that over
    // to the next one.
    eng::async::Forget(e.popup->Hide(true));
    eng::async::Forget(e.popup->Show(true));
    EXPECT_TRUE(e.popup->closeButton->gameObject().ActiveSelf());
    EXPECT_TRUE(e.popup->backCloseButton->gameObject().ActiveSelf());
}
