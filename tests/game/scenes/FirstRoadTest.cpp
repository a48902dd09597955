// The first road of a player, end to end on the real scenes and content, headless: the privacy
// policy accepted by a tap, the location loaded, the sawmill's board opened from its designer
// asset, a generated element, a merge by a dragged finger, and after a restart of the whole game
// on the same data folder the merged board and the spent energy read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "engine/debug/DebugConsole.h"
#include "engine/json/Serializer.h"
#include "engine/storage/SqliteStorage.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/RectTransform.h"
#include "game/board/instructions/IInstructionsProcessor.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/ElementComponents.h"
#include "game/board/model/IBoardService.h"
#include "game/board/model/MergeElementSerializationHandler.h"
#include "game/board/view/IBoardTutorial.h"
#include "game/board/wiring/BaseBoardLinkProvider.h"
#include "game/ecs/save/ILocationSaveHandler.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/foundation/contracts/IEnergyProvider.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestUtil.h"

using namespace game;

namespace {

const std::string SawmillBuilding = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";
const std::string SawmillBoard = "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd";
constexpr float InitialEnergy = 100; // the location's first-visit energy
constexpr int LoadFrames = 150;      // bootstrap, location load, linking and the settling of the load

class FirstRoadTest : public ::testing::Test {
protected:
    FirstRoadTest()
        : _dir(std::filesystem::temp_directory_path() / ("thaw-first-road-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_dir);
    }
    ~FirstRoadTest() override { std::filesystem::remove_all(_dir); }

    // A new run of the game on the test's data folder.
    std::unique_ptr<test::GameFixture> Launch() {
        auto game = std::make_unique<test::GameFixture>(eng::assets::AssetDatabase::DefaultContentRoot(),
                                                        std::make_shared<eng::SqliteStorage>(_dir));
        game->game->Start();
        return game;
    }

    static void Play(test::GameFixture& f, std::vector<eng::ReplayAction> actions, int frames) {
        eng::InputReplay replay(f.t.app(), std::move(actions));
        f.Frames(frames);
        EXPECT_TRUE(replay.Finished());
    }

    static eng::ReplayAction TapOn(std::string path, double at = 0.1) {
        eng::ReplayAction tap;
        tap.at = at;
        tap.from.path = std::move(path);
        return tap;
    }

    static std::shared_ptr<const BoardConfigDto> Sawmill(eng::di::Container& location) {
        return location.Resolve<IBoardService>()->LoadBoard(SawmillBoard)->Value();
    }

    static std::string Json(const BoardConfigDto& board) {
        const auto text =
            eng::json::Serialize(*board.ToSerializable(), MergeElementSerializationHandler::Settings());
        return text ? text.Value() : std::string();
    }

    static std::string ElementIn(const BoardConfigDto& board, int cell) {
        const auto element = GetElement(board, cell);
        return element ? element->ElementId() : "";
    }

    static int Elements(const BoardConfigDto& board) {
        int count = 0;
        for (int cell = 0; cell < board.Columns() * board.Lines(); ++cell)
            if (GetElement(board, cell)) ++count;
        return count;
    }

    // A plain element: one that no hider or blocker covers, which a finger can drag.
    static bool Free(const BoardConfigDto& board, int cell) {
        const auto element = GetElement(board, cell);
        if (!element) return false;
        for (const auto& component : element->Components())
            if (dynamic_cast<const BlockerElementComponent*>(component.get()) ||
                dynamic_cast<const HiderElementComponent*>(component.get()))
                return false;
        return true;
    }

    // Two free cells whose drop is a merge: the element that the merge creates in the target cell.
    struct Merge {
        int source = -1;
        int target = -1;
        std::string created;
    };
    static std::optional<Merge> FindMerge(eng::di::Container& location) {
        const auto board = Sawmill(location);
        auto processor = location.Resolve<IInstructionsProcessor>();
        const int cells = board->Columns() * board->Lines();
        for (int source = 0; source < cells; ++source) {
            for (int target = 0; target < cells; ++target) {
                if (source == target || !Free(*board, source) || !Free(*board, target) ||
                    ElementIn(*board, source) != ElementIn(*board, target))
                    continue;
                const auto drop = processor->CreateMoveInstructions(SawmillBoard, source, target);
                if (!drop) continue;
                for (const auto& instruction : *drop)
                    if (instruction->Type() == InstructionType::Create && instruction->SourceCell() == target)
                        return Merge{source, target, instruction->SourceElementId()};
            }
        }
        return std::nullopt;
    }

    // Where a cell of the open board shows on the screen, through the open merge table's board image.
    static std::optional<eng::Vector2> CellOnScreen(int cell) {
        eng::GameObject* image = eng::InputReplay::FindByPath("Planes/MergeTablePanel/Board");
        eng::GameObject* panel = eng::InputReplay::FindByPath("Planes/MergeTablePanel");
        if (!image || !panel) return std::nullopt;
        const auto* link = panel->GetComponent<BaseBoardLinkProvider>();
        const auto* board = link ? dynamic_cast<const IBoardTutorial*>(link->Board()) : nullptr;
        eng::Vector2 viewport;
        if (!board || !board->TryGetCellViewport(cell, viewport)) return std::nullopt;
        const eng::Rect rect = image->GetComponent<eng::RectTransform>()->WorldRect();
        return eng::Vector2{rect.x + viewport.x * rect.width, rect.y + viewport.y * rect.height};
    }

    eng::test::ScopedScreen screen{1080, 1920};
    eng::test::LogCapture log;

private:
    std::filesystem::path _dir;
};

TEST_F(FirstRoadTest, APlayerGeneratesAndMergesAndFindsBoardAndEnergyAfterARestart) {
    Merge merge;
    std::string board;
    {
        auto f = Launch();
        f->Frames(5);
        // Once the popup has faded in and listens to its button.
        Play(*f, {TapOn("PrivacyPopup/Panel/Accept", 0.5)}, LoadFrames);
        EXPECT_EQ(f->storage->GetInt(TB::PrivacyKey, 0), 1);
        eng::di::Container* location = f->LocationContainer();
        ASSERT_NE(location, nullptr);
        EXPECT_TRUE(location->Resolve<ILocationSaveHandler>()->WasLoaded().Value());
        auto energy = location->Resolve<IEnergyProvider>();
        EXPECT_FLOAT_EQ(energy->Value().Value(), InitialEnergy);

        // The sawmill's board, as its designer made it, opens on its merge table.
        ASSERT_TRUE(eng::debug::DebugConsole::Invoke("Boards", "Open " + SawmillBuilding));
        f->Frames(10);
        const int designed = Elements(*Sawmill(*location));

        // A tap on the generate button makes the sawmill's generator produce for one energy.
        Play(*f, {TapOn("Planes/MergeTablePanel/Generate")}, 60);
        EXPECT_EQ(Elements(*Sawmill(*location)), designed + 1);
        EXPECT_FLOAT_EQ(energy->Value().Value(), InitialEnergy - 1);

        // A finger drags an element onto its twin.
        const auto found = FindMerge(*location);
        ASSERT_TRUE(found) << "the board has no two elements that merge";
        merge = *found;
        const auto from = CellOnScreen(merge.source);
        const auto to = CellOnScreen(merge.target);
        ASSERT_TRUE(from && to);
        eng::ReplayAction drag;
        drag.kind = eng::ReplayAction::Kind::Drag;
        drag.at = 0.1;
        drag.from.screen = *from;
        drag.to.screen = *to;
        drag.duration = 0.4;
        Play(*f, {drag}, 90);
        const auto merged = Sawmill(*location);
        EXPECT_EQ(ElementIn(*merged, merge.source), "");
        EXPECT_EQ(ElementIn(*merged, merge.target), merge.created);
        EXPECT_EQ(Elements(*merged), designed);
        board = Json(*merged);

        // The player leaves the game: losing the focus writes the settlement.
        f->t.app().RaiseFocus(false);
        f->Frames(2);
    }

    auto f = Launch();
    f->Frames(LoadFrames);
    eng::di::Container* location = f->LocationContainer();
    ASSERT_NE(location, nullptr);
    const auto restored = Sawmill(*location);
    EXPECT_EQ(ElementIn(*restored, merge.source), "");
    EXPECT_EQ(ElementIn(*restored, merge.target), merge.created);
    EXPECT_EQ(Json(*restored), board);
    EXPECT_FLOAT_EQ(location->Resolve<IEnergyProvider>()->Value().Value(), InitialEnergy - 1);
    EXPECT_EQ(log.Errors(), 0u);
}

} // namespace
