/*
 * Drives the daily task row and the tasks popup, both made from popup templates over a faked quest
 * world. A test first fills the fakes (orders, rewards, star data), then makes the row or opens
 * the popup, acts on it and reads back texts, active buttons and recorded completions. Completing
 * an order takes time, so tests run the world forward before they check its result. The fixture's
 * star handler feeds the bar at the top level of the popup tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/tasks/ProgressStar.h"
#include "game/ui/popups/tasks/TaskElementUI.h"
#include "game/ui/popups/tasks/TasksPopupController.h"
#include "tests/game/ui/popups/quests/QuestWindowWorld.h"

using namespace game;

namespace {

// Returns whatever the test last wrote to data, so a test sets it before opening the popup.
class Stars final : public BaseLocationStarsCalculateHandler, public ILocationStarsProgress {
public:
    [[nodiscard]] NextStarData NextStarBuildingsCount() const override { return data; }
    NextStarData data;
};

struct RowsWorld : test::QuestWindowWorld {
    // Both bindings are made here, before a test can create a row or popup from the same
    // container.
    RowsWorld() {
        stars = &popups.s.Root("Stars").AddComponent<Stars>();
        popups.container.BindInstance(*stars).As<ILocationStarsCalculateHandler>();
        popups.container.BindInstance(location.eventBuses).As<IEventBusesProvider>();
    }
    // Returns null when the template yields no row; otherwise the row is already initialized with
    // the order.
    DailyTaskElementUI* Daily(const OrderReadOnlyPtr& order) {
        auto* row = popups.Make<DailyTaskElementUI>(QuestPopupTemplates::DailyTaskRow);
        if (row) row->Initialize(order);
        return row;
    }
    // Show is started without being awaited, and one frame then runs, so callers read the popup as
    // it stands after that frame.
    TasksPopupController* Popup() {
        auto* popup = popups.Make<TasksPopupController>(QuestPopupTemplates::TasksPopup);
        if (popup) eng::async::Forget(popup->Show(true));
        popups.s.Frame();
        return popup;
    }
    Stars* stars = nullptr;
};

// The last click time is static, shared by all buttons. Resetting it keeps an earlier click from
// counting against this one.
void Click(Button* button) {
    Button::SetLastClickTime(Button::NeverClicked);
    button->ProcessClick();
}

} // namespace

TEST(TaskRowsTest, TakeCompletesADoneOrderOnlyOnce) {
    RowsWorld w;
    std::shared_ptr<BoolProperty> done;
    auto order = test::Order("daily-1", {true, false}, &done);
    w.tasks->daily.Add(order);
    DailyTaskElementUI* row = w.Daily(order);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->goButton->gameObject().ActiveSelf());
    EXPECT_FALSE(row->takeButton->gameObject().ActiveSelf());
    // Called directly, since the take button is hidden while one of the order's two conditions is
    // still false.
    row->TryClaim();
    EXPECT_TRUE(w.tasks->completions.empty()) << "not done: nothing";

    done->SetValue(true);
    EXPECT_TRUE(row->takeButton->gameObject().ActiveSelf());
    EXPECT_FALSE(row->goButton->gameObject().ActiveSelf());
    // Each Click clears the click timer, so the single completion expected below cannot be owed to
    // the interval between clicks. The second click comes after 0.5 seconds, the third one second
    // later.
    Click(row->takeButton);
    w.Run(0.5);
    Click(row->takeButton);
    w.Run(1);
    Click(row->takeButton);
    EXPECT_EQ(w.tasks->completions, std::vector<std::string>{"daily-1"});
}

TEST(TaskRowsTest, TheDailyRowShowsTheFirstRewardOnly) {
    RowsWorld w;
    // Three rewards, two of them gr_wood: the row shows "x30" from the first entry, not "x31" as a
    // sum of both wood amounts would give.
    w.tasks->rewards["with"] = {{"gr_wood", "", "30"}, {"gr_food", "", "5"}, {"gr_wood", "", "1"}};
    DailyTaskElementUI* with = w.Daily(test::Order("with", {false}));
    EXPECT_EQ(with->rewardText->GetText(), "x30");
    DailyTaskElementUI* without = w.Daily(test::Order("without", {false}));
    EXPECT_EQ(without->rewardText->GetText(), "");
    EXPECT_EQ(without->iconResourceRoot->Children().size(), 0u);
}

TEST(TaskRowsTest, GoWithoutAProducerSendsNothing) {
    RowsWorld w;
    std::vector<std::string> opened;
    // Subscribed before the click, so a key sent by the button would land in opened.
    auto watch = UiInputBus::OnMain<std::string>(BaseTaskElementUI::OpenBuildingForce)
                     .Subscribe([&](const std::string& key) { opened.push_back(key); });
    DailyTaskElementUI* row = w.Daily(test::Order("daily", {true, false}));
    Click(row->goButton);
    EXPECT_TRUE(opened.empty());
}

TEST(TaskRowsTest, TheTasksPopupListsTheFirstDailyTaskOverTheOrdersAndReloadsOnACompletion) {
    RowsWorld w;
    w.tasks->daily.Add(test::Order("daily-1", {true}));
    w.tasks->daily.Add(test::Order("daily-2", {false}));
    w.tasks->orders.Add(test::Order("order-1", {false}));
    w.tasks->orders.Add(test::Order("order-2", {false}));
    TasksPopupController* popup = w.Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleLabel->GetText(), "Frozen Camp");
    ASSERT_EQ(popup->DailyRows().size(), 1u);
    EXPECT_EQ(popup->DailyRows()[0]->TaskId(), "daily-1");
    // Index 0 makes the daily row the first child of its parent.
    EXPECT_EQ(popup->DailyRows()[0]->gameObject().SiblingIndex(), 0u);
    ASSERT_EQ(popup->OrderRows().size(), 2u);
    EXPECT_EQ(popup->OrderRows()[1]->TaskId(), "order-2");

    std::vector<std::string> notified;
    // Subscribed after the popup opened, so notified holds only what the completion sends.
    auto watch = w.location.eventBuses->Get(TasksPopupController::NotificationsBus)
                     .OnTriggeredKeyString(TasksPopupController::OrdersKey)
                     .Subscribe([&](const std::string& building) { notified.push_back(building); });
    // TryClaim is called without Click here, so the timer is reset by hand.
    Button::SetLastClickTime(Button::NeverClicked);
    popup->DailyRows()[0]->TryClaim();
    w.Run(1.2);
    // The rows are fetched anew after the reload instead of kept from before. The orders must
    // still number two, not four.
    EXPECT_EQ(popup->DailyRows()[0]->TaskId(), "daily-2");
    EXPECT_EQ(popup->OrderRows().size(), 2u);
    EXPECT_EQ(notified, std::vector<std::string>{"building-1"});
}

TEST(TaskRowsTest, TheStarBarShowsTheWayToTheNextStar) {
    struct Case {
        int currentStar;
        float actual;
        std::vector<float> factors;
        std::vector<float> sliders;
        std::vector<bool> earned;
    };
    // With currentStar 1 and a factor of 0.5, slider 0 is full, slider 1 stands at 0.5 and slider
    // 2 is empty. With -1 the first slider takes 0.3 and no star is earned, although 0.3 is above
    // the first factor, 0.2. With 2 and a factor of 1 the last star counts as earned too.
    for (const Case& c : {Case{1, 0.5f, {0.2f, 0.6f, 1}, {1, 0.5f, 0}, {true, false, false}},
                          Case{-1, 0.3f, {0.2f, 0.6f, 1}, {0.3f, 0, 0}, {false, false, false}},
                          Case{2, 1, {0.2f, 0.6f, 1}, {1, 1, 1}, {true, true, true}}}) {
        RowsWorld w;
        w.stars->data.currentStar = c.currentStar;
        w.stars->data.actualFactor = c.actual;
        w.stars->data.factors = c.factors;
        TasksPopupController* popup = w.Popup();
        ASSERT_EQ(popup->progressData.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(popup->progressData[i].slider->Value(), c.sliders[i])
                << c.currentStar << " " << i;
            EXPECT_EQ(popup->progressData[i].progressStar->IsProcessed(), c.earned[i])
                << c.currentStar << " " << i;
        }
    }
}
