/*
 * Checks the build popup against a location made by hand: how a price is taken from the resource
 * buffers, when the build button can be pressed, what a press changes, and which rows fill the
 * slots. A test first creates buffers, buildings and permissions, then opens the popup, then runs
 * frames so that the popup can react. The order matters, because some of that state is read just
 * once, at opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/building/BuildPopupController.h"
#include "game/ui/popups/rows/BuildingPopupRows.h"
#include "tests/game/ui/popups/building/BuildingPopupWorld.h"

using namespace game;

namespace {

// Keeps the popup opened last, so that tests and BodyHeight can reach it. The pointer is null
// until a popup is made, and BodyHeight must not be called before that.
struct BuildWorld : test::BuildingPopupWorld {
    BuildPopupController* Open(const std::string& key) {
        popup = popups.Make<BuildPopupController>(PopupTemplates::BuildPopup);
        if (!popup) return nullptr;
        // The popup is shown first and gets its building key afterwards; the task of the show is
        // not awaited.
        eng::async::Forget(popup->Show(true));
        popup->Initialize(key);
        return popup;
    }
    void Price(BuildingEntity& building, int count) {
        // A building that never gets this component has no price, which is how the free case is
        // set up.
        building.Add<PurchaseDataComponent>(std::make_shared<const BuyData>(BuyData{"gr_wood", count}));
    }
    [[nodiscard]] float BodyHeight() const { return popup->heightRoot->Size().y; }

    BuildPopupController* popup = nullptr;
    std::shared_ptr<test::FakeLevelHandler> handler = std::make_shared<test::FakeLevelHandler>();
};

double Count(const ResourcesBufferEntity& buffer) { return buffer.Get<ResourcesCountComponent>().Value; }

} // namespace

TEST(BuildPopupTest, APriceIsPaidOnceInTotalBufferAfterBufferInTheirOrder) {
    struct Case {
        std::vector<double> held;
        int price;
        bool passes;
        std::vector<double> left;
    };
    // Worked through: with 30 and 80 held, a price of 100 empties the first buffer and takes 70
    // from the second, leaving 10. With 80 and 30 it takes 80 and then 20. Holding exactly the
    // price, 40 and 60, is enough. A total of 90 is refused and nothing is taken, and without
    // buffers even a price of 1 is refused.
    for (const Case& c :
         {Case{{30, 80}, 100, true, {0, 10}}, Case{{80, 30}, 100, true, {0, 10}},
          Case{{40, 60}, 100, true, {0, 0}}, Case{{30, 60}, 100, false, {30, 60}}, Case{{}, 1, false, {}}}) {
        BuildWorld w;
        std::vector<ResourcesBufferEntity*> buffers;
        for (double held : c.held)
            buffers.push_back(&w.Buffer("gr_wood", held));
        // Another resource must not count towards the price: if it did, the case holding 30 and 60
        // would pass.
        w.Buffer("gr_food", 500);
        PendingAction pending;
        EXPECT_EQ(
            BuildPopupController::ValidateByPurchase(*w.location.ecs, BuyData{"gr_wood", c.price}, pending),
            c.passes);
        // Nothing is paid until the pending action runs.
        for (size_t i = 0; i < buffers.size(); ++i)
            EXPECT_EQ(Count(*buffers[i]), c.held[i]);
        // The action is run only if it was set. In the refused cases the amounts left equal the
        // amounts held.
        if (pending) pending();
        // With no buffers the body does not run, so c.held[0] in the message is not read from an
        // empty list.
        for (size_t i = 0; i < buffers.size(); ++i)
            EXPECT_EQ(Count(*buffers[i]), c.left[i]) << c.held[0] << " " << i;
    }
}

TEST(BuildPopupTest, BuildingMakesItVisibleAndAnnouncesANewBuildingOnlyFromLevelZero) {
    // Both starts end at level 1: a building at level 0 is raised, one already at level 1 stays
    // there. Both are paid for and become visible; the announcement is the difference.
    for (const int level : {0, 1}) {
        BuildWorld w;
        ResourcesBufferEntity& wood = w.Buffer("gr_wood", 100);
        BuildingEntity& building = w.Building("sawmill", level, w.handler);
        w.Price(building, 40);
        // Permission is given before the popup opens, since a later one would not enable the
        // button.
        w.allowed->SetAvailability("sawmill", true);
        std::vector<std::string> announced;
        auto subscription = w.location.eventBuses->Get("notifications")
                                .OnTriggeredKeyString("new-building")
                                .Subscribe([&](const std::string& key) { announced.push_back(key); });
        ASSERT_TRUE(w.Open("sawmill"));
        EXPECT_EQ(w.popup->BuildingID(), "sawmill");
        EXPECT_EQ(w.popup->resourceCount->GetText(), "40");
        EXPECT_EQ(w.BodyHeight(), w.popup->hasPriceHeight);
        EXPECT_TRUE(w.popup->buildButton->Interactable());
        w.popup->OnBuildClicked();
        // The press takes effect over time, so half a second of frames runs before the results are
        // read.
        w.location.Frames(30, 1.0f / 60);
        EXPECT_TRUE(building.Is<Visible>());
        EXPECT_EQ(building.Get<UpgradeLevelComponent>().Index, 1);
        // 100 held less the price of 40.
        EXPECT_EQ(Count(wood), 60);
        EXPECT_EQ(announced, level == 0 ? std::vector<std::string>{"sawmill"} : std::vector<std::string>{});
    }
}

TEST(BuildPopupTest, TheButtonFollowsTheBuffersAndTheBuyPermission) {
    BuildWorld w;
    ResourcesBufferEntity& wood = w.Buffer("gr_wood", 10);
    w.Price(w.Building("sawmill", 0, w.handler), 40);
    w.allowed->SetAvailability("sawmill", true);
    w.Open("sawmill");
    EXPECT_FALSE(w.popup->buildButton->Interactable());
    wood.Replace<ResourcesCountComponent>(40.0);
    // 31 frames of 1/60 are just over half a second, which gives the button time to follow the new
    // amount. Holding 40 for a price of 40 enables it, and 39 disables it again.
    w.location.Frames(31, 1.0f / 60);
    EXPECT_TRUE(w.popup->buildButton->Interactable());
    wood.Replace<ResourcesCountComponent>(39.0);
    w.location.Frames(31, 1.0f / 60);
    EXPECT_FALSE(w.popup->buildButton->Interactable());

    // Read once: a permission that comes after the popup opened does not count for this showing.
    BuildWorld late;
    late.Buffer("gr_wood", 100);
    late.Price(late.Building("sawmill", 0, late.handler), 40);
    late.Open("sawmill");
    // The 100 wood covers the price of 40, so the missing permission is what keeps the button
    // disabled.
    late.allowed->SetAvailability("sawmill", true);
    late.location.Frames(31, 1.0f / 60);
    EXPECT_FALSE(late.popup->buildButton->Interactable());
}

TEST(BuildPopupTest, WithoutAPriceItIsFreeAndAPressTheLevelDoesNotAllowDoesNothing) {
    BuildWorld w;
    BuildingEntity& building = w.Building("shelter", 0, w.handler);
    // Neither a price nor a permission is set for this building, and the button is still expected
    // to be enabled.
    w.Open("shelter");
    EXPECT_EQ(w.BodyHeight(), w.popup->noPriceHeight);
    EXPECT_FALSE(w.popup->pricingRoot->ActiveSelf());
    EXPECT_TRUE(w.popup->buildButton->Interactable());

    // The level handler is consulted at the press: the same open popup ignores the first press and
    // builds on the second, once the handler allows it.
    w.handler->allowed.SetValue(false);
    w.popup->OnBuildClicked();
    w.location.Frames(30, 1.0f / 60);
    EXPECT_FALSE(building.Is<Visible>());
    w.handler->allowed.SetValue(true);
    w.popup->OnBuildClicked();
    w.location.Frames(30, 1.0f / 60);
    EXPECT_TRUE(building.Is<Visible>());
}

TEST(BuildPopupTest, RowsFillTheSlotsInOrderUntilTheyRunOutAndGoWithTheShowing) {
    BuildWorld w;
    w.Building("sawmill", 0, w.handler);
    ManufactureUpgradeInfo production;
    // An income of 5 per 30 seconds is 10 per minute, hence the "+10 /m" expected below.
    production.NextLevel.ResourceKey = "gr_wood";
    production.NextLevel.Income = 5;
    production.NextLevel.Duration = 30;
    w.deltas->delta.DeltaColonists = 2;
    w.deltas->delta.ManufactureUpgradeInfo = {production};
    w.deltas->delta.DeltaManufacturePlaces = 3;
    // Made by hand instead of through Open, because the slots must be cut down before Initialize
    // fills them.
    w.popup = w.popups.Make<BuildPopupController>(PopupTemplates::BuildPopup);
    ASSERT_TRUE(w.popup);
    // Two slots for three kinds of change: colonists take the first, production the second, and
    // the three manufacture places find no slot left.
    w.popup->vacancyPlaces.resize(2);
    eng::async::Forget(w.popup->Show(true));
    w.popup->Initialize("sawmill");
    // The calculator is asked once, for the step from the building's level 0 to level 1.
    EXPECT_EQ(w.deltas->asked, (std::vector<std::pair<int, int>>{{0, 1}}));
    auto* colonists = w.popup->vacancyPlaces[0]->GetComponentInChildren<DeltaColonistsUIElement>();
    auto* rate = w.popup->vacancyPlaces[1]->GetComponentInChildren<ManufactureBuildStateUIElement>();
    ASSERT_TRUE(colonists && rate);
    EXPECT_EQ(colonists->countLabel->GetText(), "+2");
    EXPECT_EQ(rate->counter->GetText(), "+10 /m");
    EXPECT_EQ(w.popup->InComeRoot(), w.popup->vacancyPlaces[0]);

    eng::async::Forget(w.popup->Hide(true));
    // One frame of zero length is enough for the rows to leave their slots.
    w.location.Frame(0);
    for (eng::GameObject* slot : w.popup->vacancyPlaces)
        EXPECT_EQ(slot->ChildCount(), 0u);

    // Without slots Initialize must still work, and there is no income root to return.
    w.popup->vacancyPlaces.clear();
    eng::async::Forget(w.popup->Show(true));
    w.popup->Initialize("sawmill");
    EXPECT_EQ(w.popup->InComeRoot(), nullptr);
}
