/*
 * Opens the building upgrade popup on a faked building and checks its levels, its rows of changes,
 * its button and the payment. Each test sets up the building, its price and the level differences
 * first, because opening the popup initializes it from the building's key. The level handler is
 * shared between the test and the building: the test switches its permission and reads how many
 * upgrades were requested. Clicks start work that finishes over later frames, so the world is run
 * before results are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Serializer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/rows/BuildingPopupRows.h"
#include "game/ui/popups/upgrade/UpgradeBuildPopupController.h"
#include "tests/game/ui/popups/building/BuildingPopupWorld.h"

using namespace game;

namespace {

struct UpgradeWorld : test::BuildingPopupWorld {
    // The temperature service is bound before Open can make the popup from this container.
    UpgradeWorld() {
        popups.container.Bind<test::FakeTemperatureConvert>().As<ITemperatureConvertService>().AsSingle();
    }
    // The building with this key must exist by now. Show is started first and not awaited, then
    // Initialize fills the popup; it is also kept in the fixture for the checks. Returns null when
    // the template yields no popup.
    UpgradeBuildPopupController* Open(const std::string& key) {
        popup = popups.Make<UpgradeBuildPopupController>(PopupTemplates::UpgradePopup);
        if (!popup) return nullptr;
        eng::async::Forget(popup->Show(true));
        popup->Initialize(key);
        return popup;
    }

    std::shared_ptr<test::FakeLevelHandler> handler = std::make_shared<test::FakeLevelHandler>();
    UpgradeBuildPopupController* popup = nullptr;
};

} // namespace

TEST(UpgradePopupTest, LevelsAndRowsFromTheCurrentLevelInTheirOrderWhileSlotsLast) {
    UpgradeWorld w;
    w.Building("sawmill", 3, w.handler);
    w.deltas->delta.TemperatureUpgradeInfos = {{20, 25, 5}};
    w.deltas->delta.DeltaColonists = 2;
    w.deltas->delta.ManufactureUpgradeInfo = {test::Production(2, 60, 4, 60)};
    w.deltas->delta.DeltaThings = {"a", "b", "c"};
    // This is the fifth kind of change, one more than the popup's four slots.
    w.deltas->delta.DeltaManufacturePlaces = 1;
    ASSERT_TRUE(w.Open("sawmill"));
    EXPECT_EQ(w.popup->currentLevelLabel->GetText(), "Lv. 3");
    EXPECT_EQ(w.popup->nextLevelLabel->GetText(), "Lv. 4");
    // Exactly one query is expected, from level 3 to level 4.
    EXPECT_EQ(w.deltas->asked, (std::vector<std::pair<int, int>>{{3, 4}}));
    const std::vector<eng::GameObject*>& slots = w.popup->vacancyPlaces;
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_NE(slots[0]->GetComponentInChildren<TemperatureUpgradeStateUIElement>(), nullptr);
    // The colonists row and the things row use the same element type, so only the count tells them
    // apart: "+2" here, "+3" in the last slot.
    EXPECT_EQ(slots[1]->GetComponentInChildren<DeltaColonistsUIElement>()->countLabel->GetText(), "+2");
    EXPECT_NE(slots[2]->GetComponentInChildren<ManufactureUpgradeStateUIElement>(), nullptr);
    // The things row counts the things, and work places have no slot left.
    EXPECT_EQ(slots[3]->GetComponentInChildren<DeltaColonistsUIElement>()->countLabel->GetText(), "+3");
}

TEST(UpgradePopupTest, TheButtonFollowsTheLevelHandlerAndAFreeUpgradeIsRequestedWithoutPayment) {
    UpgradeWorld w;
    ResourcesBufferEntity& wood = w.Buffer("gr_wood", 100);
    BuildingEntity& building = w.Building("sawmill", 1, w.handler);
    // A cost of 0 counts as no price: the pricing block is hidden and the popup takes its smaller
    // layout height from noPriceHeight.
    building.Add<UpgradeDataComponent>(std::make_shared<const BuyData>(BuyData{"gr_wood", 0}));
    // The button follows the building's level handler.
    w.handler->allowed.SetValue(false);
    w.Open("sawmill");
    EXPECT_EQ(w.popup->heightRoot->Size().y, w.popup->noPriceHeight);
    EXPECT_FALSE(w.popup->pricingRoot->ActiveSelf());
    EXPECT_FALSE(w.popup->upgradeButton->Interactable());
    // It follows the handler without reopening.
    w.handler->allowed.SetValue(true);
    EXPECT_TRUE(w.popup->upgradeButton->Interactable());

    w.popup->OnUpgradeClicked();
    // Thirty frames of 1/60 second give the request half a second to finish.
    w.location.Frames(30, 1.0f / 60);
    EXPECT_EQ(w.handler->upgrades, 1);
    // The buffer keeps all 100, as nothing was charged.
    EXPECT_EQ(wood.Get<ResourcesCountComponent>().Value, 100);

    // Without a level handler the button cannot be pressed.
    UpgradeWorld none;
    // The building exists but has no handler, so the popup has nothing to take permission from.
    none.Building("sawmill", 1, nullptr);
    none.Open("sawmill");
    EXPECT_FALSE(none.popup->upgradeButton->Interactable());
}

TEST(UpgradePopupTest, APricedUpgradeIsPaidBeforeItIsRequestedAndNotWhenTheBuffersFallShort) {
    // The price is 250. Holding 300 leaves 50 and gives one upgrade; holding 200 leaves all 200
    // and gives none, so a shortfall takes no part of the price.
    for (const double held : {300.0, 200.0}) {
        UpgradeWorld w;
        ResourcesBufferEntity& wood = w.Buffer("gr_wood", held);
        BuildingEntity& building = w.Building("sawmill", 1, w.handler);
        building.Add<UpgradeDataComponent>(std::make_shared<const BuyData>(BuyData{"gr_wood", 250}));
        w.Open("sawmill");
        EXPECT_TRUE(w.popup->pricingRoot->ActiveSelf());
        // The label shows the full price in both passes, whatever the buffer holds.
        EXPECT_EQ(w.popup->resourceCount->GetText(), "250");
        // The handler is called directly, so the pass with 200 tests the payment itself and not
        // whether the button is enabled.
        w.popup->OnUpgradeClicked();
        w.location.Frames(30, 1.0f / 60);
        EXPECT_EQ(w.handler->upgrades, held >= 250 ? 1 : 0);
        EXPECT_EQ(wood.Get<ResourcesCountComponent>().Value, held >= 250 ? held - 250 : held);
    }
}
