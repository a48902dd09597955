/*
 * Checks the overlay on which reward icons appear one after another, fly off and fade. Initialize
 * spawns the icons and puts them at the places of a layout, then Show runs the appearance, the
 * flights and the hide over scene time. The tests advance that time by hand and read positions,
 * alpha and the hidden event. Two tests call an icon's FlyToPosition directly, to check a flight
 * without the overlay's timing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/json/Serializer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/indicators/hud/HudCounters.h"
#include "game/ui/popups/rewardfly/FlyRewardElementUI.h"
#include "game/ui/popups/rewardfly/RewardFlyPopupController.h"
#include "tests/game/ui/popups/PopupTestWorld.h"

using namespace game;

namespace {

// The order of the members matters: popup is made from w, and the subscription needs popup. Its
// callback writes hidden, which is declared earlier and so outlives it.
struct Overlay {
    test::PopupTestWorld w;
    RewardFlyPopupController* popup = w.Make<RewardFlyPopupController>(PopupTemplates::RewardFly);
    bool hidden = false;
    eng::rx::Subscription subscription =
        popup ? popup->OnPopupHidden().Subscribe([this](IPopup*) { hidden = true; })
              : eng::rx::Subscription();
};

std::vector<ReadyRewardInfo> Rewards(std::initializer_list<const char*> keys) {
    std::vector<ReadyRewardInfo> rewards;
    // The amounts rise with the position, 10, 20, 30 and so on, as count is multiplied before it
    // is stepped. An amount on screen thus tells which reward it belongs to.
    float count = 1;
    for (const char* key : keys)
        rewards.emplace_back(key, count++ * 10, "");
    return rewards;
}

float Alpha(const FlyRewardElementUI* element) { return element->cg->Alpha(); }

} // namespace

TEST(RewardFlyPopupTest, IconsAppearInTurnAtTheirPlacesFlyUpAndTheOverlayHides) {
    Overlay o;
    ASSERT_TRUE(o.popup);
    o.popup->Initialize(Rewards({"gr_wood", "gr_food", "gems"}));
    const std::vector<FlyRewardElementUI*> icons = o.popup->Spawned();
    ASSERT_EQ(icons.size(), 3u);
    // Layouts are indexed by the number of icons, so three icons take the places of entry 3 and
    // two icons those of entry 2.
    const std::vector<eng::GameObject*>& places = o.popup->spawnRoot.at(3).elements;
    std::vector<eng::Vector3> start;
    for (size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(icons[i]->transform().Position(), places[i]->transform().Position());
        // Icons are in place but invisible until Show starts their appearance, so nothing flashes
        // up beforehand.
        EXPECT_EQ(Alpha(icons[i]), 0);
        start.push_back(icons[i]->transform().Position());
    }
    o.w.s.Frame(); // the icons' loads arrive
    ASSERT_NE(icons[2]->Instance(), nullptr);
    EXPECT_EQ(icons[2]->Instance()->GetComponentInChildren<eng::Text>()->GetText(), "+30");

    eng::async::Forget(o.popup->Show(true));
    // Each icon starts appearing 0.2 s after the one before.
    std::vector<double> appeared(3, -1);
    // Steps of 0.01 s time the starts, and 0.7 s leaves room for the last one, due 0.4 s after the
    // first. The -1 marks an icon not seen yet, so only the first moment with a visible alpha is
    // kept.
    for (double t = 0; t < 0.7; t += 0.01) {
        o.w.s.t.Frame(0.01);
        for (size_t i = 0; i < 3; ++i)
            if (appeared[i] < 0 && Alpha(icons[i]) > 0) appeared[i] = t;
    }
    ASSERT_GE(appeared[0], 0);
    // Both starts are noticed only at the end of a 0.01 s frame, so their difference can be off by
    // up to two frames; the extra 0.001 allows for rounding.
    EXPECT_NEAR(appeared[1] - appeared[0], 0.2, 0.021);
    EXPECT_NEAR(appeared[2] - appeared[0], 0.4, 0.021);

    // Appearance wait (at most 0.5 s), flights 0.2 s apart, then at most hideDuration: hidden, and
    // the icons are gone with the showing.
    o.w.Run(0.4);
    // About 1.1 s after Show, 0.7 s from the loop and 0.4 s here, the flights are not over yet.
    // The next run takes it to about 3.1 s, past the whole sequence.
    EXPECT_FALSE(o.hidden);
    o.w.Run(2.0);
    EXPECT_TRUE(o.hidden);
    EXPECT_TRUE(o.popup->Spawned().empty());
}

TEST(RewardFlyPopupTest, IconsAreKeptOnlyForRewardsWithIconsAndExtraOnesShareTheLastPlace) {
    {
        Overlay o;
        // The key without an icon is skipped, and the layout follows the icons kept rather than
        // the rewards given: three rewards with two icons use entry 2.
        o.popup->Initialize(Rewards({"gr_wood", "no-such-reward", "gems"}));
        const std::vector<FlyRewardElementUI*> icons = o.popup->Spawned();
        ASSERT_EQ(icons.size(), 2u);
        for (size_t i = 0; i < 2; ++i)
            EXPECT_EQ(icons[i]->transform().Position(),
                      o.popup->spawnRoot.at(2).elements[i]->transform().Position());
    }
    {
        Overlay o;
        o.popup->Initialize(Rewards({"gr_wood", "gr_food", "gems", "gr_wood", "gr_food", "gems"}));
        const std::vector<FlyRewardElementUI*> icons = o.popup->Spawned();
        ASSERT_EQ(icons.size(), 6u);
        // With more icons than the largest layout has places, the index is capped at the last
        // place. If that layout had five places, icons 4 and 5 would both sit at index 4.
        const std::vector<eng::GameObject*>& last = o.popup->spawnRoot.back().elements;
        for (size_t i = 0; i < icons.size(); ++i)
            EXPECT_EQ(icons[i]->transform().Position(),
                      last[std::min(i, last.size() - 1)]->transform().Position())
                << i;
    }
}

TEST(RewardFlyPopupTest, ABatchWithoutIconsHidesAtOnceAndAFlightRisesFiveUnits) {
    {
        Overlay o;
        o.popup->Initialize(Rewards({"no-such-reward"}));
        EXPECT_TRUE(o.popup->Spawned().empty());
        eng::async::Forget(o.popup->Show(true));
        // With no icon to wait for, half a second is enough for the overlay to hide, so an empty
        // batch cannot leave it over the screen.
        o.w.Run(0.5);
        EXPECT_TRUE(o.hidden);
    }
    Overlay o;
    o.popup->Initialize(Rewards({"gems"}));
    FlyRewardElementUI* icon = o.popup->Spawned().at(0);
    const eng::Vector3 start = icon->transform().Position();
    icon->flyDuration = 0.5f;
    bool landed = false;
    // The callback writes to a local by reference, so the flight has to end inside this test; 0.6
    // s of running covers the 0.5 s flight.
    icon->FlyToPosition().GetTask().State()->AddCallback([&](const auto&) { landed = true; });
    // The icon has been invisible since Initialize, as Show was not called, so the flight itself
    // has to make it visible at its start.
    EXPECT_EQ(Alpha(icon), 1);
    o.w.Run(0.6);
    EXPECT_TRUE(landed);
    // No counter for gems is in this scene, so the icon has no target and goes straight up: y
    // grows by the fixed height and x stays.
    EXPECT_NEAR(icon->transform().Position().y - start.y, FlyRewardElementUI::FlyHeight, 1e-3);
    EXPECT_NEAR(icon->transform().Position().x, start.x, 1e-3);
    EXPECT_NEAR(Alpha(icon), 0, 1e-3);
}

// With the counter of the reward's resource on screen, the icon flies to that counter's middle, in
// sight for most of the way, so the count that then changes is the one it reached.
TEST(RewardFlyPopupTest, AFlightEndsOnTheCounterOfItsResource) {
    Overlay o;
    eng::GameObject& counter = o.w.s.Root("Counter");
    auto& rect = counter.AddComponent<eng::RectTransform>();
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({0, 1});
    rect.SetSizeDelta({200, 80});
    rect.SetAnchoredPosition({300, -100});
    // This component is what makes the object the gems counter. Without it the icon would rise
    // straight up as in the test above.
    counter.AddComponent<GemsIndicator>();
    // Read from the laid out rectangle rather than worked out from the anchors and offsets, so the
    // expected point does not depend on how those combine.
    const eng::Vector2 middle = rect.WorldRect().Center();
    o.popup->Initialize(Rewards({"gems"}));
    FlyRewardElementUI* icon = o.popup->Spawned().at(0);
    icon->flyDuration = 0.5f;
    (void)icon->FlyToPosition();
    // At 0.3 s of a 0.5 s flight the icon is past halfway and still nearly opaque, so the fade
    // belongs to the last part of the way. The second run takes it to 0.6 s, after the landing.
    o.w.Run(0.3);
    EXPECT_GT(Alpha(icon), 0.9f) << "the icon is seen on its way";
    o.w.Run(0.3);
    EXPECT_NEAR(icon->transform().Position().x, middle.x, 1e-3);
    EXPECT_NEAR(icon->transform().Position().y, middle.y, 1e-3);
}
