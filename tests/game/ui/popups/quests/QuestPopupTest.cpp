/*
 * Runs the whole quest window, with its star bar, quest rows and daily tasks, and the separate
 * next-location popup. WindowWorld adds to the shared quest world a location switch and analytics
 * that only record, plus a stars component whose next location the tests can change. Tests put
 * quests, tasks, saved progress and the clock in place, open the window, press buttons through
 * Click and run frames or seconds on. They then compare the spawned rows, labels and recorded
 * calls. Several effects come late on purpose, so the lengths passed to Run and Frames matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/bootstrap/LocationSceneSettings.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/nextlocation/NextLocationPopupController.h"
#include "game/ui/popups/quests/DailyTasksUIController.h"
#include "game/ui/popups/quests/QuestElementUI.h"
#include "game/ui/popups/quests/QuestPopupController.h"
#include "game/ui/popups/quests/QuestsUIController.h"
#include "game/ui/popups/tasks/ProgressStar.h"
#include "game/ui/popups/tasks/TaskElementUI.h"
#include "tests/game/ui/popups/quests/QuestWindowWorld.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

class Switch final : public ILocationSetHandler {
public:
    void SetLocation(const std::string& key) override { set.push_back(key); }
    std::vector<std::string> set;
};

// Keeps each event as one line of text, so a test can compare the name, location and networks
// together.
class Analytics final : public IAnalyticsService {
public:
    void Start() override {}
    void SetProperty(AnalyticsNetwork, std::string_view, eng::sdk::Value) override {}
    // The form is "key:location:networks", with networks as a number. The location part stays
    // empty when there are no properties or none is called "location".
    void SendEvent(AnalyticsNetwork networks, std::string_view key, AnalyticsParams properties) override {
        const eng::sdk::Value* location = properties ? properties->Find("location") : nullptr;
        sent.push_back(std::string(key) + ":" + (location ? eng::sdk::TextForm(*location) : "") + ":" +
                       std::to_string(static_cast<int>(networks)));
    }
    std::vector<std::string> sent;
};

struct WindowWorld : test::QuestWindowWorld {
    WindowWorld() {
        auto settings = std::make_shared<LocationSceneSettings>();
        // The keys that count as known. Tests use "location-9" and "nowhere" as unknown ones
        // because they are missing here.
        settings->locationAssociation = {{"location-1", "Location-1"}, {"location-2", "Location-2"}};
        popups.container.BindInstance(std::shared_ptr<const LocationSceneSettings>(settings));
        popups.container.BindInstance(locationSwitch).As<ILocationSetHandler>();
        popups.container.BindInstance(analytics).As<IAnalyticsService>();
        // The component belongs to the scene object "Stars"; this world keeps a plain pointer to
        // it and binds it by reference.
        stars = &popups.s.Root("Stars").AddComponent<StarsEcsApplyListener>();
        stars->nextLocation = "location-2";
        popups.container.BindInstance(*stars).As<ILocationStarsCalculateHandler>();
    }
    // Makes and shows the window, then runs one frame, so rows can be read on return. Quests and
    // saved progress must be added before the call if the window is to open with them.
    QuestPopupController* Window() {
        auto* window = popups.Make<QuestPopupController>(QuestPopupTemplates::QuestPopup);
        if (window) eng::async::Forget(window->Show(true));
        popups.s.Frame();
        return window;
    }
    std::shared_ptr<Switch> locationSwitch = std::make_shared<Switch>();
    std::shared_ptr<Analytics> analytics = std::make_shared<Analytics>();
    StarsEcsApplyListener* stars = nullptr;
};

// Clears the shared debounce first, so two presses in a row both reach their buttons. A test that
// wants the debounce must not go through here.
void Click(Button* button) {
    Button::SetLastClickTime(Button::NeverClicked);
    button->ProcessClick();
}

} // namespace

TEST(QuestPopupTest, TheStarBarHasASegmentPerThresholdFromTheLastStar) {
    WindowWorld w;
    for (int i = 0; i < 5; ++i)
        w.quests->done.Add(std::make_shared<test::TestQuest>("done" + std::to_string(i), 1, 1));
    QuestPopupController* window = w.Window();
    ASSERT_NE(window, nullptr);
    const auto& segments = window->GetQuestsUIController()->SpawnedStars();
    ASSERT_EQ(segments.size(), 3u);
    // Segments run from the last star down, over thresholds 3, 7 and 12. With 5 done, 7 to 12 is
    // empty, 3 to 7 is (5 - 3) / 4 = 0.5 and 0 to 3 is full.
    const float fills[] = {0, 0.5f, 1};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(segments[i]->slider->Value(), fills[i]) << i;
        EXPECT_EQ(segments[i]->progressStar->IsProcessed(), fills[i] >= 1) << i;
    }
    EXPECT_EQ(window->GetQuestsUIController()->progressLabel->GetText(), "5/12");

    // Two more: the middle segment eases full and its star is earned.
    w.quests->done.Add(std::make_shared<test::TestQuest>("done5", 1, 1));
    w.quests->done.Add(std::make_shared<test::TestQuest>("done6", 1, 1));
    // Seven done gives (7 - 3) / 4 = 1 for the middle segment; the run leaves it time to ease
    // there before the star is checked.
    w.Run(0.6);
    EXPECT_FLOAT_EQ(segments[1]->slider->Value(), 1);
    EXPECT_TRUE(segments[1]->progressStar->IsProcessed());
    EXPECT_EQ(window->GetQuestsUIController()->progressLabel->GetText(), "7/12");
}

TEST(QuestPopupTest, AClaimedRowLeavesTheListAtOnceAndGoesASecondLater) {
    WindowWorld w;
    auto first = std::make_shared<test::TestQuest>("first", 5, 5);
    // A bar stored as full shows take at once, so the row can be claimed without waiting.
    w.visual->values["location-1first"] = 1;
    w.quests->shown.Add(first);
    w.quests->shown.Add(std::make_shared<test::TestQuest>("second", 0, 5));
    QuestPopupController* window = w.Window();
    QuestsUIController* tab = window->GetQuestsUIController();
    ASSERT_EQ(tab->SpawnedElements().size(), 2u);
    // The reference compares equal to null once the row is destroyed, where a raw pointer would
    // dangle. It is taken before the click because the row then leaves SpawnedElements.
    eng::ObjectRef<QuestElementUI> claimed(tab->SpawnedElements()[0]);
    Click(claimed->takeButton);
    EXPECT_EQ(tab->SpawnedElements().size(), 1u);
    w.quests->shown.Add(std::make_shared<test::TestQuest>("third", 0, 5));
    // "second" and "third": a quest added while the claimed row is still on screen gets its own
    // row, and the leaving row is not counted.
    EXPECT_EQ(tab->SpawnedElements().size(), 2u);
    w.Run(0.8);
    EXPECT_TRUE(claimed != nullptr);
    // 1.2 s after the claim in total, past the second for which the row stays.
    w.Run(0.4);
    EXPECT_TRUE(claimed == nullptr);
}

TEST(QuestPopupTest, RowsClaimedWithinTheSameSecondAllGo) {
    WindowWorld w;
    for (const char* id : {"a", "b", "c"}) {
        w.visual->values[std::string("location-1") + id] = 1;
        w.quests->shown.Add(std::make_shared<test::TestQuest>(id, 5, 5));
    }
    QuestPopupController* window = w.Window();
    QuestsUIController* tab = window->GetQuestsUIController();
    eng::ObjectRef<QuestElementUI> first(tab->SpawnedElements()[0]);
    eng::ObjectRef<QuestElementUI> second(tab->SpawnedElements()[1]);
    Click(first->takeButton);
    // The second claim comes while the first row is still waiting to go. Each row has to be
    // removed on its own account: a wait that kept only the latest row would leave the first
    // behind.
    w.Run(0.5);
    Click(second->takeButton);
    EXPECT_EQ(tab->SpawnedElements().size(), 1u);
    // Counted from the second claim, so both waits are over: 1.7 s for the first row and 1.2 s for
    // the second.
    w.Run(1.2);
    EXPECT_TRUE(first == nullptr);
    EXPECT_TRUE(second == nullptr);
}

TEST(QuestPopupTest, TheListStateFollowsTheCountAfterFiveFrames) {
    WindowWorld w;
    QuestPopupController* window = w.Window();
    QuestsUIController* tab = window->GetQuestsUIController();
    // There are no quests, yet after one frame the list still shows its "has quests" state; the
    // switch waits for the frames run below.
    EXPECT_TRUE(tab->hasQuestsRoot->ActiveSelf());
    w.popups.s.Frames(6);
    EXPECT_FALSE(tab->hasQuestsRoot->ActiveSelf());
    EXPECT_TRUE(tab->hasNoQuestsRoot->ActiveSelf());
}

TEST(QuestPopupTest, TabsFillTheirContentOnceAndFollowingHidesTheWindow) {
    WindowWorld w;
    w.quests->shown.Add(std::make_shared<test::TestQuest>("q", 0, 5));
    QuestPopupController* window = w.Window();
    EXPECT_EQ(window->Context().Value(), QuestPopupController::ActiveContext::Quests);
    QuestElementUI* row = window->GetQuestsUIController()->SpawnedElements().at(0);
    int notified = 0;
    auto watch = window->Context().Subscribe([&](QuestPopupController::ActiveContext) { ++notified; });
    window->SelectQuests();
    EXPECT_EQ(window->GetQuestsUIController()->SpawnedElements().at(0), row) << "not filled again";
    EXPECT_EQ(notified, 1);

    Click(window->dailyTasksButton);
    EXPECT_EQ(window->Context().Value(), QuestPopupController::ActiveContext::Daily);
    // Leaving the tab drops its rows, so the row pointer taken above must not be used from here
    // on.
    EXPECT_TRUE(window->GetQuestsUIController()->SpawnedElements().empty());
    EXPECT_FALSE(window->GetQuestsUIController()->gameObject().ActiveSelf());
    EXPECT_TRUE(window->TasksUIController()->gameObject().ActiveSelf());

    int hiding = 0;
    auto hides = window->OnPopupStartHiding().Subscribe([&](IPopup*) { ++hiding; });
    // Sent by hand in place of the follow service, to show that the window hides on the event
    // itself, whoever started it.
    w.follow->gone.OnNext("q");
    EXPECT_EQ(hiding, 1);
    // Gives the hiding time to play out before the same window is shown again.
    w.Run(0.5);
    // Shown again it starts on the quests tab, filled anew.
    eng::async::Forget(window->Show(true));
    w.popups.s.Frame();
    EXPECT_EQ(window->Context().Value(), QuestPopupController::ActiveContext::Quests);
    EXPECT_EQ(window->GetQuestsUIController()->SpawnedElements().size(), 1u);
}

TEST(QuestPopupTest, TheNextLocationButtonMovesToTheStarsNextLocationWhenItIsKnown) {
    eng::test::LogCapture log;
    WindowWorld w;
    // Not among the associated locations, so the press logs one error and neither reports nor
    // switches.
    w.stars->nextLocation = "location-9";
    QuestPopupController* window = w.Window();
    Click(window->loadNextLocation);
    EXPECT_EQ(log.Errors(), 1u);
    EXPECT_TRUE(w.analytics->sent.empty());
    EXPECT_TRUE(w.locationSwitch->set.empty());

    // Changed while the window is open and picked up by the next press, so the key is read at the
    // click, not when the window is made.
    w.stars->nextLocation = "location-2";
    int hiding = 0;
    auto hides = window->OnPopupStartHiding().Subscribe([&](IPopup*) { ++hiding; });
    Click(window->loadNextLocation);
    EXPECT_EQ(hiding, 1);
    // The event names the location being left, while the switch gets the one to enter.
    EXPECT_EQ(w.analytics->sent, std::vector<std::string>{"location_complete:location-1:444"});
    EXPECT_EQ(w.locationSwitch->set, std::vector<std::string>{"location-2"});
}

TEST(QuestPopupTest, TheDailyTabCountsTheDayAndItsTimeLeft) {
    struct Case {
        int configured, active;
        const char* label;
        float slider;
    };
    // Done is configured minus active: 5 - 3 gives "2/5" and 0.4, and no active task gives "5/5".
    // With nothing configured there is no ratio to work out, and the slider keeps the value it
    // had.
    for (const Case& c : {Case{5, 3, "2/5", 0.4f}, Case{5, 0, "5/5", 1}, Case{0, 0, "0/0", 0.25f}}) {
        WindowWorld w;
        w.tasks->dailyCount = c.configured;
        for (int i = 0; i < c.active; ++i)
            w.tasks->daily.Add(test::Order("daily-" + std::to_string(i), {false}));
        // 23:59:30 local time.
        w.clock->SetLocalOffset(eng::TimeSpan::FromHours(2));
        // With the offset of two hours 21:59:30 UTC is 23:59:30 local. The timer's "30s" shows
        // that the day ends at local midnight, not at UTC midnight.
        w.clock->SetUtcNow(eng::DateTime(2026, 3, 10, 21, 59, 30));
        QuestPopupController* window = w.Window();
        DailyTasksUIController* daily = window->TasksUIController();
        // A marker set before the tab fills: the 0/0 case must leave it, the others must overwrite
        // it.
        daily->slider->SetValue(0.25f);
        window->SelectTasks();
        EXPECT_EQ(daily->SpawnedElements().size(), static_cast<size_t>(c.active)) << c.label;
        EXPECT_EQ(daily->progressLabel->GetText(), c.label);
        EXPECT_FLOAT_EQ(daily->slider->Value(), c.slider) << c.label;
        EXPECT_EQ(daily->timer->GetText(), "30s");
        // As on the quests tab, the empty state is settled some frames after the fill.
        w.popups.s.Frames(6);
        EXPECT_EQ(daily->hasNoTasksRoot->ActiveSelf(), c.active == 0) << c.label;
    }
}

TEST(QuestPopupTest, TheDailyTabReloadsOnACompletionAndAtANewDay) {
    WindowWorld w;
    w.tasks->dailyCount = 5;
    w.tasks->daily.Add(test::Order("a", {true}));
    w.tasks->daily.Add(test::Order("b", {false}));
    // One second before midnight. The clock moves only when the test moves it, so running frames
    // below does not start the new day.
    w.clock->SetUtcNow(eng::DateTime(2026, 3, 10, 23, 59, 59));
    QuestPopupController* window = w.Window();
    window->SelectTasks();
    DailyTasksUIController* daily = window->TasksUIController();
    ASSERT_EQ(daily->SpawnedElements().size(), 2u);
    eng::ObjectRef<BaseTaskElementUI> first(daily->SpawnedElements()[0]);
    Click(dynamic_cast<DailyTaskElementUI*>(first.Get())->takeButton);
    // The fake service needs a second to complete a task; after that "a" is gone and 5 - 1 = 4
    // count as done.
    w.Run(1.2);
    ASSERT_EQ(daily->SpawnedElements().size(), 1u);
    EXPECT_EQ(daily->SpawnedElements()[0]->TaskId(), "b");
    EXPECT_EQ(daily->progressLabel->GetText(), "4/5");
    // After midnight the next day's tasks are listed within a second.
    w.tasks->daily.Add(test::Order("c", {false}));
    // 23:59:59 plus 61 s is 00:01:00 of the next day, which leaves the 23h 59m checked below.
    w.clock->Advance(eng::TimeSpan::FromSeconds(61));
    w.Run(1.1);
    EXPECT_EQ(daily->SpawnedElements().size(), 2u);
    EXPECT_EQ(daily->timer->GetText(), "23h 59m");
}

TEST(QuestPopupTest, TheNextLocationPopupLoadsTheKeyItWasGivenOrJustCloses) {
    struct Case {
        const char* key;
        bool close;
        std::vector<std::string> sent;
        std::vector<std::string> set;
        int hides;
    };
    // Load with a known key reports and switches, close only hides, and load with an unknown key
    // does nothing but log, so that popup stays open.
    for (const Case& c : {Case{"location-2", false, {"location_complete:location-1:444"}, {"location-2"}, 1},
                          Case{"location-2", true, {}, {}, 1}, Case{"nowhere", false, {}, {}, 0}}) {
        eng::test::LogCapture log;
        WindowWorld w;
        auto* popup = w.popups.Make<NextLocationPopupController>(QuestPopupTemplates::NextLocationPopup);
        ASSERT_NE(popup, nullptr);
        popup->SetNextLocationKey(c.key);
        eng::async::Forget(popup->Show(true));
        w.popups.s.Frame();
        // The title comes from the current location's config, and is the same whatever key was
        // given.
        EXPECT_EQ(popup->titleLabel->GetText(), "Frozen Camp");
        int hiding = 0;
        auto hides = popup->OnPopupStartHiding().Subscribe([&](IPopup*) { ++hiding; });
        Click(c.close ? popup->closeButton : popup->load);
        // A second press while hiding is nothing.
        Click(popup->load);
        EXPECT_EQ(w.analytics->sent, c.sent) << c.key;
        EXPECT_EQ(w.locationSwitch->set, c.set) << c.key;
        EXPECT_EQ(hiding, c.hides) << c.key;
        // The popup with the unknown key never hides, so both presses reach the check and each
        // logs an error. In the other cases the second press is dropped while hiding.
        EXPECT_EQ(log.Errors(), c.hides == 0 ? 2u : 0u) << c.key;
    }
}
