// The HUD's clock and settings button, the merge table's info button and its generate button on the
// real first location, headless: each opens its popup, read from the popup events.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/debug/DebugConsole.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/board/instructions/IBoardView.h"
#include "game/board/view/IBoard.h"
#include "game/board/view/IBoardTutorial.h"
#include "game/board/wiring/BaseBoardLinkProvider.h"
#include "game/ecs/components/ResourceComponents.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/foundation/contracts/IEnergyProvider.h"
#include "game/foundation/contracts/PopupData.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/gui/ui/Button.h"
#include "game/gui/ui/ModeToggleView.h"
#include "game/ui/popups/elementinfo/MergeElementInfoPopupController.h"
#include "game/ui/popups/noenergy/NoEnergyPopupController.h"
#include "game/ui/popups/scheduler/SchedulerPopupsController.h"
#include "game/ui/popups/settings/SettingsPopupController.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/game/scenes/ShownPopups.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestUtil.h"

using namespace game;

namespace {

const std::string Sawmill = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";

using test::Shown;

class UtilityPopupsOnLocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        location = f.StartOnLocation();
        ASSERT_NE(location, nullptr);
        // The recorder needs a running location, so it is made here behind a pointer. When the
        // assertion above fails, the test body does not run, so tests can use both members without
        // a check.
        shown = std::make_unique<Shown>(*location);
    }
    // Taps the object as a finger does (down in one frame, up in the next) and lets the popup come.
    void Tap(const std::string& path) {
        // The guard against double taps is shared by the buttons and outlives a test. It is reset
        // first, or a tap soon after an earlier click could be dropped.
        Button::SetLastClickTime(Button::NeverClicked);
        eng::ReplayAction tap;
        tap.at = 0.1;
        tap.from.path = path;
        // The replay plays its action while the app's frames run, so it has to live through the 60
        // frames below. The tap is due early, at 0.1, and the remaining frames are left for the
        // popup to open.
        eng::InputReplay replay(f.t.app(), {tap});
        f.Frames(60);
        EXPECT_TRUE(replay.Finished()) << path;
    }
    template <typename T> void Close(T* popup) {
        Button::SetLastClickTime(Button::NeverClicked);
        popup->closeButton->ProcessClick();
        f.Frames(30);
    }

    // The order of the members matters. The screen has its 1080 by 1920 size before the game is
    // made and keeps it until the game is gone, and the recorder, declared last, is destroyed
    // while the location still exists.
    eng::test::ScopedScreen screen{1080, 1920};
    test::GameFixture f;
    eng::di::Container* location = nullptr;
    std::unique_ptr<Shown> shown;
};

} // namespace

TEST_F(UtilityPopupsOnLocationTest, TheClockAndTheSettingsButtonOpenTheirPopups) {
    eng::test::LogCapture log;
    Tap("MainScreen/MainScreen/Clock");
    auto* schedule = shown->Last<SchedulerPopupsController>();
    ASSERT_NE(schedule, nullptr);
    EXPECT_FALSE(schedule->Spawned().empty());
    // The length alone is checked, and the text itself is printed when it differs.
    EXPECT_EQ(schedule->timerLabel->GetText().size(), 5u) << schedule->timerLabel->GetText();
    Close(schedule);

    Tap("MainScreen/MainScreen/Buttons/Settings");
    auto* settings = shown->Last<SettingsPopupController>();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->musicToggle->IsSelected.Value());
    Close(settings);
    EXPECT_EQ(log.Errors(), 0u);
}

TEST_F(UtilityPopupsOnLocationTest, TheInfoCommandShowsTheElementsChainAndItsProducer) {
    GetEntityWithKey(location->Resolve<IEcsContext>()->Contexts().building, Sawmill)->Set<Visible>(true);
    UiInputBus::Send<std::string>("open-merge-resource-info", "KVL_sawmill_lumbert_2");
    f.Frames(30);
    auto* info = shown->Last<MergeElementInfoPopupController>();
    ASSERT_NE(info, nullptr);
    // The views count from 0 and the levels from 1, so the element of level 2 is shown by the view
    // at index 1.
    EXPECT_TRUE(info->views.at(1).root->ActiveSelf());
    EXPECT_EQ(info->views.at(1).levelLabel->GetText(), "Lv.2");
    EXPECT_EQ(info->ElementsRoot()->Children().size(), 1u) << "the sawmill's button";
}

TEST_F(UtilityPopupsOnLocationTest, TheInfoButtonOfTheSelectedElementOpensItsChain) {
    GetEntityWithKey(location->Resolve<IEcsContext>()->Contexts().building, Sawmill)->Set<Visible>(true);
    f.Frames(2);
    ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Boards", "Open " + Sawmill));
    f.Frames(10);
    // A finger taps the first cell that holds an element, through the table's board image.
    eng::GameObject* image = eng::InputReplay::FindByPath("Planes/MergeTablePanel/Board");
    eng::GameObject* panel = eng::InputReplay::FindByPath("Planes/MergeTablePanel");
    ASSERT_TRUE(image && panel);
    IBoard* board = panel->GetComponent<BaseBoardLinkProvider>()->Board();
    // One board object is used through three interfaces: IBoard for the selection, IBoardView for
    // what a cell holds and IBoardTutorial for where it lies. A cast gives null if the object
    // lacks the interface, hence the assertion.
    const auto* view = dynamic_cast<const IBoardView*>(board);
    const auto* cells = dynamic_cast<const IBoardTutorial*>(board);
    ASSERT_TRUE(view && cells);
    // Frosted and locked elements do not take the selection: the first that does.
    std::string element;
    const eng::Rect rect = image->GetComponent<eng::RectTransform>()->WorldRect();
    // A cell that does not take the selection leaves SelectedCell negative, and the loop tries the
    // next, up to 100 cells. When a tap does select, the loop stops before element is overwritten,
    // so element is what the info button must ask for.
    for (int cell = 0; cell < 100 && board->SelectedCell().Value() < 0; ++cell) {
        element = view->GetCellContent(cell);
        eng::Vector2 viewport;
        if (element.empty() || !cells->TryGetCellViewport(cell, viewport)) continue;
        eng::ReplayAction tap;
        tap.at = 0.1;
        // The cell's position is a fraction of the image, scaled to its place on the screen: with
        // an image at x 100 and 400 wide, 0.5 becomes 100 + 0.5 * 400 = 300.
        tap.from.screen = eng::Vector2{rect.x + viewport.x * rect.width, rect.y + viewport.y * rect.height};
        eng::InputReplay replay(f.t.app(), {tap});
        f.Frames(20);
    }
    ASSERT_GE(board->SelectedCell().Value(), 0);
    std::vector<std::string> asked;
    // Subscribed after the selection, so the list holds what the tap on Info sends and nothing
    // from the taps on cells.
    auto ask =
        UiInputBus::OnMain<std::string>("open-merge-resource-info").Subscribe([&](const std::string& key) {
            asked.push_back(key);
        });
    Tap("Planes/MergeTablePanel/Info");
    EXPECT_EQ(asked, std::vector<std::string>{element});
    auto* popup = shown->Last<MergeElementInfoPopupController>();
    ASSERT_NE(popup, nullptr);
    // The levels of the element's chain, the first one shown.
    EXPECT_TRUE(popup->views.at(0).root->ActiveSelf());
    EXPECT_FALSE(popup->views.at(0).iconRoot->Children().empty()) << asked.front();
}

TEST_F(UtilityPopupsOnLocationTest, OutOfEnergyTheGenerateButtonOpensTheNoEnergyPopup) {
    GetEntityWithKey(location->Resolve<IEcsContext>()->Contexts().building, Sawmill)->Set<Visible>(true);
    f.Frames(2);
    ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Boards", "Open " + Sawmill));
    f.Frames(10);
    // The energy is the location's energy buffer.
    Contexts& contexts = location->Resolve<IEcsContext>()->Contexts();
    // Has is asked before Get, so a buffer without a resource key is passed over. Buffers with the
    // energy key are set to zero whatever they held.
    for (ResourcesBufferEntity* buffer : contexts.resourcesBuffer.GetEntities())
        if (buffer->Has<ResourceKeyComponent>() &&
            buffer->Get<ResourceKeyComponent>().ResourceId == "gr_energy.global")
            buffer->Replace<ResourcesCountComponent>(0.0);
    f.Frames(2);
    auto energy = location->Resolve<IEnergyProvider>();
    // Makes sure the provider has followed the buffer down to zero. Otherwise the tap below would
    // say nothing about running out of energy.
    ASSERT_FLOAT_EQ(energy->Value().Value(), 0);
    int asked = 0;
    auto ask = UiInputBus::On("open-no-energy").Subscribe([&](const eng::rx::Unit&) { ++asked; });
    Tap("Planes/MergeTablePanel/Generate");
    EXPECT_EQ(asked, 1);
    EXPECT_NE(shown->Last<NoEnergyPopupController>(), nullptr) << shown->popups.size();
}

TEST_F(UtilityPopupsOnLocationTest, TheDeveloperChecksFindTheLocationsOrdersWholeAndLogTheActiveTasks) {
    eng::test::LogCapture log;
    ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Tests", "Check orders"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Start check test `Orders`"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Finish check test `Orders`"));
    // The check writes its start and finish lines at the error level, so two errors are the count
    // of a run that found nothing wrong. A complaint about an order would raise it.
    EXPECT_EQ(log.Errors(), 2u) << "every order names a known element";
#ifndef NDEBUG
    // The command is a switch: the first call turns the logging of orders on and the second turns
    // it off. The log is cleared after the second call and before the next frame, so a line found
    // then would mean the logging was still on.
    ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Tests", "Log tasks"));
    f.Frames(1);
    EXPECT_TRUE(log.Has(eng::LogLevel::Info, "Order #"));
    ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Tests", "Log tasks"));
    log.sink().Clear();
    f.Frames(1);
    EXPECT_FALSE(log.Has(eng::LogLevel::Info, "Order #"));
#endif
}
