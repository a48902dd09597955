// The level and order marks over the buildings, over a location entity world.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ui/indicators/world/BuildingInformationUIController.h"
#include "game/ui/indicators/world/LocationOrderIndicatorUIController.h"
#include "tests/game/ui/indicators/world/IndicatorWorld.h"

namespace game {
namespace {

using test::IndicatorWorld;

// Children already asked to be destroyed can still be listed, so they are passed over. The first
// live mark is returned, which is enough for worlds with a single building.
BuildingLevelIndicatorUiView* LevelMark(BuildingInformationUIController& controller) {
    for (eng::GameObject* child : controller.gameObject().Children())
        if (!child->DestroyRequested())
            if (auto* view = child->GetComponent<BuildingLevelIndicatorUiView>()) return view;
    return nullptr;
}

// The range includes its lower end and leaves out its upper one: with 600 to 1000, sizes 600 and
// 999.9 show the canvas, while 599 and 1000 hide it.
TEST(BuildingMarksTest, CanvasShowsFromTheMinimumSizeUpToButNotAtTheMaximum) {
    struct Case {
        float size;
        bool shown;
    };
    for (const Case c : {Case{600, true}, Case{999.9f, true}, Case{1000, false}, Case{599, false}}) {
        // A new world for each case, so that a mark made at one size cannot be counted at the
        // next.
        IndicatorWorld w;
        w.Building("b").Replace<UpgradeLevelComponent>(1);
        auto& controller =
            w.Add<BuildingInformationUIController>(WorldIndicatorTemplates::BuildingLevel, 600, 1000);
        w.worldCamera->SetOrthographicSize(c.size);
        w.Frame();
        EXPECT_EQ(controller.canvas->Enabled(), c.shown) << c.size;
        // A hidden canvas makes no mark.
        EXPECT_EQ(controller.MarksCount(), c.shown ? 1u : 0u) << c.size;
    }
}

TEST(BuildingMarksTest, LevelMarkSitsOverItsBuildingAndShowsLevelOrMax) {
    IndicatorWorld w;
    // The camera stands at (540, 960) and its size is half the view's height, so it sees x from 0
    // to 1080 and y from 0 to 1920. The point (270, 480) is a quarter of both.
    BuildingEntity& building = w.Building("sawmill", {270, 480, 0});
    building.Replace<UpgradeLevelComponent>(2);
    auto& controller = w.Add<BuildingInformationUIController>(WorldIndicatorTemplates::BuildingLevel);
    w.Frame();
    BuildingLevelIndicatorUiView* mark = LevelMark(controller);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->label->GetText(), "Lv. 2");
    // A quarter across and up the world view is a quarter across and up the interface's screen.
    EXPECT_NEAR(mark->transform().Position().x, 270, 0.01);
    EXPECT_NEAR(mark->transform().Position().y, 480, 0.01);

    // The level component still says 2, so the full flag must win over the number. The mark
    // pointer from before is read again: the pass updates the mark in place.
    building.Set<FullUpgradedComponent>(true);
    w.Frame();
    EXPECT_EQ(mark->label->GetText(), "Lv. MAX");
}

// The sign needs all three conditions: upgraded by power, ready, and not full. The last three
// cases each break one of them, so a condition dropped from the controller fails its own case.
TEST(BuildingMarksTest, LevelUpSignNeedsPowerUpgradeAndIsHiddenAtMax) {
    struct Case {
        bool byPower;
        bool ready;
        bool full;
        bool shown;
    };
    for (const Case c : {Case{true, true, false, true}, Case{true, false, false, false},
                         Case{true, true, true, false}, Case{false, true, false, false}}) {
        IndicatorWorld w;
        BuildingEntity& building = w.Building("b");
        building.Replace<UpgradeLevelComponent>(1);
        // The simulation keeps ReadyForUpgrade in step with the power gathered.
        building.Replace<FreePowerCountComponent>(c.ready ? 5 : 0);
        // A building not upgraded by power lacks the component altogether; a value of 0 would be a
        // different state. Against the 5 asked for here, the free power above is either just
        // enough or none.
        if (c.byPower) building.Replace<UpgradeByPowerComponent>(5);
        building.Set<ReadyForUpgradeComponent>(c.ready);
        building.Set<FullUpgradedComponent>(c.full);
        auto& controller = w.Add<BuildingInformationUIController>(WorldIndicatorTemplates::BuildingLevel);
        w.Frame();
        BuildingLevelIndicatorUiView* mark = LevelMark(controller);
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->levelUpIconRoot->ActiveSelf(), c.shown) << c.byPower << c.ready << c.full;
    }
}

// Marks are removed by a pass, and a hidden canvas runs none. The building leaves while the size
// is 2000, outside 600 to 1000, so its mark outlives the first frame and goes with the next shown
// one.
TEST(BuildingMarksTest, BuildingLeavingTheGroupLosesItsMarkAtTheNextShownPass) {
    IndicatorWorld w;
    BuildingEntity& building = w.Building("b");
    building.Replace<UpgradeLevelComponent>(1);
    auto& controller =
        w.Add<BuildingInformationUIController>(WorldIndicatorTemplates::BuildingLevel, 600, 1000);
    w.Frame();
    ASSERT_EQ(controller.MarksCount(), 1u);
    building.Set<Visible>(false);
    w.worldCamera->SetOrthographicSize(2000); // hidden: nothing is removed meanwhile
    w.Frame();
    EXPECT_EQ(controller.MarksCount(), 1u);
    // WorldSize is 960, inside the range again, so this frame runs a pass that no longer asks for
    // the building.
    w.worldCamera->SetOrthographicSize(IndicatorWorld::WorldSize);
    w.Frame();
    EXPECT_EQ(controller.MarksCount(), 0u);
}

TEST(BuildingMarksTest, OrderMarkShowsTheFirstOpenOrderOfTheOrderKeyAndFollowsTheList) {
    IndicatorWorld w;
    BuildingEntity& first = w.Building("hostel-1");
    BuildingEntity& second = w.Building("hostel-2");
    // The second hostel has no orders under its own key; this reference sends its lookup to the
    // first one's list.
    second.Replace<BuildingOrderReferenceComponent>("hostel-1");
    BuildingEntity& empty = w.Building("kitchen");
    // The orders differ in size, two items against one, so the number of spawned elements tells
    // which order a mark shows.
    w.tasks->AddOrder("o1", "hostel-1", {"wood_1", "wood_2"});
    w.tasks->AddOrder("o2", "hostel-1", {"food_1"});
    auto& controller = w.Add<LocationOrderIndicatorUIController>(WorldIndicatorTemplates::Order);
    w.Frame();

    for (BuildingEntity* hostel : {&first, &second}) {
        OrderLevelIndicatorUiView* mark = controller.MarkOf(hostel);
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->gameObject().ActiveSelf());
        EXPECT_EQ(mark->SpawnedElements().size(), 2u) << "both hostels show the first order, o1";
    }
    // The mark is made even with nothing to show. The same pointer is checked at the end, when the
    // kitchen gets its first order.
    OrderLevelIndicatorUiView* kitchen = controller.MarkOf(&empty);
    ASSERT_NE(kitchen, nullptr);
    EXPECT_FALSE(kitchen->gameObject().ActiveSelf()) << "no order: an inactive mark";

    // An item marked done on the board shows done at once, without a pass.
    ElementIndicatorRootHandler* item = controller.MarkOf(&first)->SpawnedElements()[1];
    w.tasks->itemsDone["o1"][1]->SetValue(true);
    EXPECT_TRUE(item->completedRoot->ActiveSelf());
    EXPECT_FALSE(item->notCompleted->ActiveSelf());

    // There is no Frame from here on: the marks must follow changes of the building's order list
    // by themselves. Two items become one with "o2", and an empty list makes the mark inactive.
    w.tasks->RemoveOrder("o1", "hostel-1"); // completed: the next one shows
    EXPECT_EQ(controller.MarkOf(&first)->SpawnedElements().size(), 1u);
    w.tasks->RemoveOrder("o2", "hostel-1");
    EXPECT_FALSE(controller.MarkOf(&first)->gameObject().ActiveSelf());
    w.tasks->AddOrder("k1", "kitchen", {"food_1"});
    EXPECT_TRUE(kitchen->gameObject().ActiveSelf());
}

// Full upgrade alone must not remove the mark. With the hide flag true the mark is gone after the
// second frame, with false it is still there.
TEST(BuildingMarksTest, OrderMarkGoesAtMaxLevelOnlyWhenTheBuildingHidesItsOrders) {
    for (const bool hides : {true, false}) {
        IndicatorWorld w;
        BuildingEntity& building = w.Building("b");
        w.tasks->AddOrder("o1", "b", {"wood_1"});
        auto& controller = w.Add<LocationOrderIndicatorUIController>(WorldIndicatorTemplates::Order);
        // The mark has to exist before the building reaches its maximum, or a missing mark later
        // would prove nothing.
        w.Frame();
        ASSERT_NE(controller.MarkOf(&building), nullptr);
        building.Replace<MaxLevelComponent>(3);
        building.Set<FullUpgradedComponent>(true);
        building.Set<HideOrdersOnMaxLevel>(hides);
        w.Frame();
        EXPECT_EQ(controller.MarkOf(&building) == nullptr, hides);
    }
}

TEST(BuildingMarksTest, OrdersSwitchedOffHideTheCanvasAndComeBackUnchanged) {
    IndicatorWorld w;
    BuildingEntity& building = w.Building("b");
    w.tasks->AddOrder("o1", "b", {"wood_1"});
    auto& controller = w.Add<LocationOrderIndicatorUIController>(WorldIndicatorTemplates::Order);
    w.Frame();
    OrderLevelIndicatorUiView* mark = controller.MarkOf(&building);
    ASSERT_NE(mark, nullptr);
    // The switch acts at once, without a frame, as the next check shows.
    w.features->Set(FeatureType::Orders_MainScreen, false);
    EXPECT_FALSE(controller.canvas->Enabled());
    building.Set<Visible>(false); // no pass runs while off
    w.Frame();
    EXPECT_EQ(controller.MarkOf(&building), mark);
    // Made visible again before the switch goes on, so the first pass finds the building and keeps
    // its mark. Left invisible, it would lose the mark in that pass.
    building.Set<Visible>(true);
    w.features->Set(FeatureType::Orders_MainScreen, true);
    w.Frame();
    EXPECT_TRUE(controller.canvas->Enabled());
    // The same pointer proves that the mark was kept, not made anew.
    EXPECT_EQ(controller.MarkOf(&building), mark);
    EXPECT_EQ(mark->SpawnedElements().size(), 1u);
}

} // namespace
} // namespace game
