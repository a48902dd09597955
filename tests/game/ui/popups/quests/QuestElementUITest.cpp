/*
 * Checks one quest row on its own: the progress bar and its text, which of the go and take buttons
 * is shown, and what pressing them does. The row starts its bar at the progress last seen by the
 * player, stored under location and id, so a test must put that value in place before calling Row.
 * After that Run moves time on, and the fakes record what the row saved, collected or followed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/json/Serializer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/quests/QuestElementUI.h"
#include "tests/game/ui/popups/quests/QuestWindowWorld.h"

using namespace game;

namespace {

struct RowWorld : test::QuestWindowWorld {
    QuestElementUI* Row(const QuestPtr& quest) {
        auto* row = popups.Make<QuestElementUI>(QuestPopupTemplates::QuestRow);
        if (row) row->Initialize(quest, visual);
        return row;
    }
    // Reads the button's own active flag, whatever the state of its parents.
    [[nodiscard]] static bool Shows(const Button* button) { return button->gameObject().ActiveSelf(); }
};

} // namespace

TEST(QuestElementUITest, TheBarStartsWhereThePlayerLeftItAndFillsAfterAWait) {
    RowWorld w;
    auto quest = std::make_shared<test::TestQuest>("wood", 3, 5);
    w.visual->values["location-1wood"] = 0.4f;
    QuestElementUI* row = w.Row(quest);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->slider->Value(), 0.4f);
    EXPECT_EQ(row->progressLabel->GetText(), "3/5");
    EXPECT_EQ(row->titleLabel->GetText(), "Quest wood");
    // Kept at once, under location + id, before the bar moves.
    ASSERT_EQ(w.visual->saved.size(), 1u);
    EXPECT_EQ(w.visual->saved[0].first, "location-1wood");
    EXPECT_FLOAT_EQ(w.visual->saved[0].second, 0.6f);
    // Still inside the wait, so the bar stands at the old value; by 0.75 s in total it has reached
    // 3 / 5 = 0.6.
    w.Run(0.25);
    EXPECT_FLOAT_EQ(row->slider->Value(), 0.4f);
    w.Run(0.5);
    EXPECT_FLOAT_EQ(row->slider->Value(), 0.6f);
    EXPECT_TRUE(RowWorld::Shows(row->goButton));
    EXPECT_FALSE(RowWorld::Shows(row->takeButton));

    // Going down changes only the text.
    quest->Progress.SetValue(1);
    w.Run(1);
    EXPECT_EQ(row->progressLabel->GetText(), "1/5");
    EXPECT_FLOAT_EQ(row->slider->Value(), 0.6f);
}

TEST(QuestElementUITest, ProgressAndButtonsByCase) {
    struct Case {
        float progress, target, seen;
        const char* text;
        bool saves, take;
    };
    // A progress past its target reads at the target.
    for (const Case& c : {Case{0, 5, 0, "0/5", false, false}, Case{7, 5, 0, "5/5", true, true},
                          Case{5, 5, 1, "5/5", false, true}}) {
        RowWorld w;
        w.visual->values["location-1q"] = c.seen;
        QuestElementUI* row = w.Row(std::make_shared<test::TestQuest>("q", c.progress, c.target));
        ASSERT_NE(row, nullptr);
        // A bar saved full shows take at once.
        EXPECT_EQ(RowWorld::Shows(row->takeButton), c.seen >= 1) << c.text;
        w.Run(1);
        EXPECT_EQ(row->progressLabel->GetText(), c.text);
        EXPECT_EQ(!w.visual->saved.empty(), c.saves) << c.text;
        EXPECT_EQ(RowWorld::Shows(row->takeButton), c.take) << c.text;
        EXPECT_EQ(RowWorld::Shows(row->goButton), !c.take) << c.text;
    }
}

TEST(QuestElementUITest, TakeCollectsOnceWhenShownAndGoFollows) {
    RowWorld w;
    auto quest = std::make_shared<test::TestQuest>("q", 5, 5);
    w.quests->shown.Add(quest);
    w.tasks->rewards.clear();
    quest->Rewards = {RewardDto("gr_wood", RewardType::Resource, "", "50"),
                      RewardDto("gr_food", RewardType::Resource, "", "7")};
    QuestElementUI* row = w.Row(quest);
    // With two rewards the label shows the count of the first.
    EXPECT_EQ(row->rewardLabel->GetText(), "x50");
    int claims = 0;
    auto watch = row->OnClaim().Subscribe([&](const QuestPtr&) { ++claims; });
    // The last click time is shared by all buttons. Without this reset an earlier click could
    // block the claim, and the check below would pass for the wrong reason.
    Button::SetLastClickTime(Button::NeverClicked);
    row->TryClaim();
    // The quest is complete, but no progress was stored for it, so its bar starts at 0 and go is
    // still the visible button.
    EXPECT_EQ(claims, 0) << "take is hidden until the bar is full";
    w.Run(1);
    Button::SetLastClickTime(Button::NeverClicked);
    row->TryClaim();
    row->TryClaim(); // within the click debounce
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(w.quests->collected, std::vector<std::string>{"q"});

    RowWorld g;
    QuestElementUI* going = g.Row(std::make_shared<test::TestQuest>("far", 1, 5));
    // Needed again, since the claim above has just started the debounce for every button,
    // including those of this second world.
    Button::SetLastClickTime(Button::NeverClicked);
    going->TryGo();
    EXPECT_EQ(g.follow->followed, std::vector<std::string>{"far"});
}
