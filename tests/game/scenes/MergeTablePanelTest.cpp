// The merge table on the real scenes and content: it shows with its building, its arrow moves to
// the next building of the carousel, and its close button returns to the map.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/debug/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/Text.h"
#include "game/board/wiring/BaseBoardLinkProvider.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"
#include "game/location/interface/InterfaceStates.h"
#include "game/ui/planes/MergeTablePanel.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/game/scenes/PanelTestUtil.h"
#include "tests/support/UiTestUtil.h"

using namespace game;

namespace {

const std::string Sawmill = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";
const std::string Kitchen = "b736c0cb-62cd-4b61-b689-004b4c496277-[kitchen]";

class MergeTablePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        location = f.StartOnLocation();
        ASSERT_NE(location, nullptr);
        // Past the tutorials the main screen's expedition button shows, over the right edge the
        // taps below use; these runs leave it off.
        location->Resolve<IAvailableFeaturesService>()->AffectAvailable(FeatureType::Expedition_MainScreen,
                                                                        false);
        Contexts& contexts = location->Resolve<IEcsContext>()->Contexts();
        for (const std::string& key : {Sawmill, Kitchen})
            GetEntityWithKey(contexts.building, key)->Set<Visible>(true);
        f.Frames(2);
        interface = location->Resolve<ILocationInterfaceContextHandler>();
    }
    // The merge table on screen, null when none is.
    [[nodiscard]] static MergeTablePanelView* ShownPanel() {
        eng::GameObject* panel = eng::InputReplay::FindByPath("Planes/MergeTablePanel");
        return panel && panel->ActiveInHierarchy() ? panel->GetComponent<MergeTablePanelView>() : nullptr;
    }
    static void TapOn(const std::string& path) { test::TapOnObject(path); }
    [[nodiscard]] std::string OpenBuilding() const { return test::OpenBuilding(*interface); }

    eng::test::ScopedScreen screen{1080, 1920};
    test::GameFixture f;
    eng::di::Container* location = nullptr;
    std::shared_ptr<ILocationInterfaceContextHandler> interface;
};

TEST_F(MergeTablePanelTest, TheTableShowsItsBuildingMovesOnByTheArrowAndClosesByItsButton) {
    EXPECT_EQ(ShownPanel(), nullptr);
    UiInputBus::Send<std::string>("open-building", Sawmill);
    f.Frames(10);
    MergeTablePanelView* panel = ShownPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->BuildingId(), Sawmill);
    EXPECT_EQ(panel->BoardId(), "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd");
    EXPECT_NE(panel->GetComponent<BaseBoardLinkProvider>()->Board(), nullptr);
    EXPECT_EQ(eng::InputReplay::FindByPath("Planes/MergeTablePanel/Top/Level")
                  ->GetComponent<eng::Text>()
                  ->GetText(),
              "Lv.0");

    // The shown building's debug action: one more power point.
    BuildingEntity* saw = GetEntityWithKey(location->Resolve<IEcsContext>()->Contexts().building, Sawmill);
    const int power = saw->Has<FreePowerCountComponent>() ? saw->Get<FreePowerCountComponent>().Value : 0;
    ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Building", "GiveFreePower"));
    EXPECT_EQ(saw->Get<FreePowerCountComponent>().Value, power + 1);

    TapOn("Planes/MergeTablePanel/Next/Arrow");
    f.Frames(10);
    EXPECT_EQ(OpenBuilding(), Kitchen);
    panel = ShownPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->BuildingId(), Kitchen);
    EXPECT_NE(panel->GetComponent<BaseBoardLinkProvider>()->Board(), nullptr);

    f.Frames(60); // the buttons take one click in a while
    TapOn("Planes/MergeTablePanel/Close");
    f.Frames(5);
    EXPECT_EQ(OpenBuilding(), "");
    EXPECT_EQ(ShownPanel(), nullptr);
    EXPECT_FALSE(eng::debug::DebugConsole::Invoke("Building", "GiveFreePower"));
}

} // namespace
