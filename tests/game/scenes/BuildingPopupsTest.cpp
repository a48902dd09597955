// The building popups in the running location: a tap on a building not built yet opens its build
// popup, which builds it once the wood is there; the upgrade command opens the upgrade popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ecs/components/BuildingComponents.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/ecs/components/SharedComponents.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/foundation/contracts/PopupData.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/popups/IPopupsController.h"
#include "game/gui/ui/Button.h"
#include "game/ui/popups/building/BuildPopupController.h"
#include "game/ui/popups/upgrade/UpgradeBuildPopupController.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// The whole string, bracketed suffix included, is the key: GetEntityWithKey looks the building up
// by it, and the popup's BuildingID() is compared with it.
const std::string Fireplace = "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]";
const std::string Sawmill = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";
// Where the location's layout puts the sawmill, in screen pixels of the game screen.
const eng::Vector2 SawmillPoint{220, 680};

// Starts a location for each test and collects the popups announced on the popups bus, so a test
// reaches a controller by casting an entry of shown. Time passes through f.Frames(), so whatever a
// tap or a command sets off needs frames before it is checked.
class BuildingPopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        location = f.StartOnLocation();
        // A fatal failure in SetUp makes gtest skip the test body, so the bodies use location
        // without checking it again.
        ASSERT_NE(location, nullptr);
        contexts = &location->Resolve<IEcsContext>()->Contexts();
        subscription = location->Resolve<IEventBusesProvider>()
                           ->Get(GuiEventBusConstants::Popups::Key)
                           .OnTriggered()
                           .Subscribe([this](const EventBusData& e) {
                               // One entry per showing, not per popup: a popup shown twice would
                               // be listed twice, which is what lets the tests count showings.
                               if (e.Key != GuiEventBusConstants::Popups::Showing) return;
                               if (auto data = std::dynamic_pointer_cast<PopupData>(e.Data))
                                   shown.push_back(data->Popup);
                           });
    }

    // Sets the count outright and adds nothing: 50 after 10 leaves 50. If several buffers held the
    // key, the last one listed would change, while Wood() sums them.
    void SetWood(double count) {
        ResourcesBufferEntity* wood = nullptr;
        for (ResourcesBufferEntity* buffer :
             GetEntitiesWithResourceKey(contexts->resourcesBuffer, "gr_wood").ToVector())
            wood = buffer;
        ASSERT_NE(wood, nullptr);
        wood->Replace<ResourcesCountComponent>(count);
    }
    [[nodiscard]] double Wood() const {
        double held = 0;
        for (ResourcesBufferEntity* buffer :
             GetEntitiesWithResourceKey(contexts->resourcesBuffer, "gr_wood").ToVector())
            held += buffer->Get<ResourcesCountComponent>().Value;
        return held;
    }
    // Press and release each get a frame of their own, so the game runs once with the pointer down
    // before it goes up.
    void Tap(eng::Vector2 point) {
        eng::EventSystem* events = eng::EventSystem::Current();
        ASSERT_NE(events, nullptr);
        events->PointerDown(0, point);
        f.Frames(1);
        events->PointerUp(0, point);
        f.Frames(1);
    }

    test::GameFixture f;
    eng::di::Container* location = nullptr;
    Contexts* contexts = nullptr;
    std::vector<IPopup*> shown;
    // Declared last, so destroyed first, ahead of the list its lambda appends to.
    eng::rx::Subscription subscription;
};

} // namespace

TEST_F(BuildingPopupsTest, ATapOnAnUnbuiltBuildingOpensItsBuildPopupWhichBuildsItWithTheWood) {
    eng::test::LogCapture log;
    // Below the price of 40, so the popup opens with its button disabled.
    SetWood(10);
    std::vector<std::string> built;
    auto notifications = location->Resolve<IEventBusesProvider>()
                             ->Get("notifications")
                             .OnTriggeredKeyString("new-building")
                             .Subscribe([&built](const std::string& key) { built.push_back(key); });
    Tap(SawmillPoint);
    f.Frames(30);
    // Fatal, because the next line indexes the list.
    ASSERT_EQ(shown.size(), 1u);
    // The pointer is read again after the popup has closed, so the controller has to outlive its
    // showing.
    auto* popup = dynamic_cast<BuildPopupController*>(shown[0]);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->BuildingID(), Sawmill);
    EXPECT_EQ(popup->resourceCount->GetText(), "40");
    EXPECT_NE(popup->InComeRoot()->ChildCount(), 0u);
    // 10 wood of 40: not yet; the popup sees the wood grow within half a second.
    EXPECT_FALSE(popup->buildButton->Interactable());
    SetWood(50);
    // At 60 frames a second, 35 frames are about 0.58 s and the 70 further down about 1.17 s, each
    // a little longer than the interval it waits out.
    f.Frames(35);
    EXPECT_TRUE(popup->buildButton->Interactable());
    // The building's level handler must allow the level too (its first level's price, 300 wood,
    // checked once a second): until then a press does nothing and the popup stays.
    popup->buildButton->ProcessClick();
    f.Frames(30);
    // The visible component stands for a built sawmill here. The button was interactable, yet the
    // press built nothing.
    EXPECT_FALSE(GetEntityWithKey(contexts->building, Sawmill)->Is<Visible>());
    EXPECT_TRUE(location->Resolve<IPopupsController>()->IsAnyPopupActive());
    SetWood(350);
    f.Frames(70);

    popup->buildButton->ProcessClick();
    f.Frames(60);
    BuildingEntity* sawmill = GetEntityWithKey(contexts->building, Sawmill);
    ASSERT_NE(sawmill, nullptr);
    EXPECT_TRUE(sawmill->Is<Visible>());
    EXPECT_EQ(sawmill->Get<UpgradeLevelComponent>().Index, 1);
    // 350 less the popup's price of 40 leaves 310: the 300 is a condition on the level and is not
    // spent.
    EXPECT_DOUBLE_EQ(Wood(), 310);
    // A single entry also shows that the earlier press without effect sent no notification.
    EXPECT_EQ(built, std::vector<std::string>{Sawmill});
    EXPECT_EQ(popup->InComeRoot()->ChildCount(), 0u) << "the rows go with the showing";

    // Built: a tap opens the building, no longer the build popup.
    Tap(SawmillPoint);
    f.Frames(30);
    // Still the one showing from the first tap; another build popup would make it 2.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(log.Errors(), 0u);
}

TEST_F(BuildingPopupsTest, TheUpgradeCommandOpensTheUpgradePopupOfTheBuilding) {
    UiInputBus::Send<std::string>("open-upgrade-popup", Fireplace);
    f.Frames(30);
    ASSERT_EQ(shown.size(), 1u);
    auto* popup = dynamic_cast<UpgradeBuildPopupController*>(shown[0]);
    ASSERT_NE(popup, nullptr);
    BuildingEntity* fireplace = GetEntityWithKey(contexts->building, Fireplace);
    // Read from the entity, so the labels are checked against any starting level: level 1 would
    // expect "Lv. 1" and "Lv. 2".
    const int level = fireplace->Get<UpgradeLevelComponent>().Index;
    EXPECT_EQ(popup->currentLevelLabel->GetText(), "Lv. " + std::to_string(level));
    EXPECT_EQ(popup->nextLevelLabel->GetText(), "Lv. " + std::to_string(level + 1));
    popup->closeButton->ProcessClick();
    f.Frames(30);
    // Opening and closing the popup must not upgrade anything.
    EXPECT_EQ(fireplace->Get<UpgradeLevelComponent>().Index, level);
}
