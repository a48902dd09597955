// Designer boards, chains and elements read from files: references resolve to shared assets, and
// a faulty asset is left out with one error line naming it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "game/board/model/BoardConfigExtensions.h"
#include "game/board/model/BoardConfigProvider.h"
#include "game/board/model/BoardElementsExtensions.h"
#include "game/board/model/ElementsChainProvider.h"
#include "tests/support/LogCapture.h"

using namespace game;

namespace {

// Writes a small content tree to a temporary directory and opens an asset database on it. A good
// and a faulty board, and a good and a faulty chain, use the same few elements, so one load shows
// both sharing and rejection.
class DesignerAssetsTest : public ::testing::Test {
protected:
    DesignerAssetsTest() {
        std::filesystem::create_directories(_root);
        // The faulty board and chain are listed under their labels too, so loading by label does
        // come across them.
        Write("labels",
              R"({"board_config":["boards/Good","boards/Bad"],"chains":["chains/Log","chains/Bad"]})");
        Write("elements/log_1",
              R"({"ElementId":"log_1","View":"board/elements/log_1","Components":[{"_l_":"draggable"}]})");
        Write("elements/log_2", R"({"ElementId":"log_2"})");
        // The first component is known, the second is not. That one entry is enough to lose the
        // element, and with it the board that names it.
        Write("elements/odd", R"({"ElementId":"odd","Components":[{"_l_":"draggable"},{"_l_":"sparkle"}]})");
        Write("generators/log",
              R"({"generatorID":"log","GeneratorsObjects":[{"ElementConfig":"elements/log_1","Chance":1}],)"
              R"("Models":[{"Capacity":5,"RestoreDuration":30}]})");
        Write("chains/Log", R"({"Chain":["elements/log_1","elements/log_2"]})");
        // No file is written for elements/missing, so this chain fails on its second reference
        // although the first is good.
        Write("chains/Bad", R"({"Chain":["elements/log_1","elements/missing"]})");
        // The 3 by 2 grid has cells 0 to 5, but the file lists only 4 and 1, in that order and the
        // latter with a null element. Placement therefore has to follow the ids, not the position
        // in the list.
        Write(
            "boards/Good",
            R"({"BoardId":"Board_good","Columns":3,"Lines":2,"GeneratorConfig":"generators/log",)"
            R"("Cells":[{"Id":4,"Element":"elements/log_1","Modificators":[{"_l_":"hide-element","guid":"h"}]},)"
            R"({"Id":1,"Element":null}],"BackgroundElements":["board/backgrounds/a"]})");
        Write("boards/Bad", R"({"BoardId":"Board_bad","Cells":[{"Id":0,"Element":"elements/odd"}]})");
        // Opened after the files are written, so it finds them whenever it first reads.
        assets = std::make_shared<eng::assets::AssetDatabase>(_root);
    }
    ~DesignerAssetsTest() override { std::filesystem::remove_all(_root); }

    void Write(const std::string& address, const std::string& text) const {
        // An address has no extension and may contain folders. The folder is created first because
        // an ofstream does not create directories.
        const auto path = _root / (address + ".json");
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before a load reads it.
        std::ofstream(path) << text;
    }

    // The fixture's own address in the name keeps fixtures that are alive together in one process
    // apart.
    std::filesystem::path _root = std::filesystem::temp_directory_path() /
                                  ("thaw-board-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::shared_ptr<eng::assets::AssetDatabase> assets;
};

} // namespace

TEST_F(DesignerAssetsTest, BoardsAndChainsShareTheElementAssetsTheyName) {
    // Declared before the providers so that errors logged while they load are captured.
    eng::test::LogCapture log;
    const BoardConfigProvider boards(assets);
    const ElementsChainProvider chains(assets);

    ASSERT_EQ(boards.LoadAllConfigs().size(), 1u);
    const auto board = boards.GetDeafultConfig("Board_good");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(boards.GetDeafultConfig("Board_bad"), nullptr);
    EXPECT_EQ(board->BackgroundElements.size(), 1u);
    ASSERT_EQ(chains.Chains().size(), 1u);
    const auto chain = chains.FindChain("KVL_log_1");
    ASSERT_NE(chain, nullptr);
    // Cells[0] is the first listed entry, the one with Id 4.
    EXPECT_EQ(board->Cells[0].Element.Shared(), chain->Chain[0].Shared()) << "one object per address";
    EXPECT_EQ(board->GeneratorConfig->GeneratorsObjects[0].ElementConfig.Shared(), chain->Chain[0].Shared());

    const auto start = board->ToSerializable()->ToDto();
    // 3 columns by 2 lines give 6 cells, although the file lists 2.
    ASSERT_EQ(start->Cells().size(), 6u);
    const auto element = GetElement(*start, 4);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->ElementId(), "KVL_log_1");
    EXPECT_TRUE(HasComponent<IsDraggableComponent>(*element));
    EXPECT_EQ(GetComponent<HiderElementComponent>(*element)->HiderViewGUID, "h");
    // log_1 is the first of two in its chain, so the hider is what prevents the merge.
    EXPECT_FALSE(IsMergeable(*element, chains)) << "hidden";
    EXPECT_EQ(start->GeneratorConfig()->GeneratorID(), "GENERATOR_log");

    // Each faulty asset, and each that refers to one, is an error line naming its file.
    const std::string lines = [&] {
        std::string all;
        for (const auto& line : log.sink().Lines())
            all += line.text + "\n";
        return all;
    }();
    // The odd element and the board naming it, plus the missing element and the chain naming it,
    // make four.
    EXPECT_EQ(log.Errors(), 4u) << lines;
    for (const char* fragment : {"elements/odd.json", "unknown \"_l_\" 'sparkle'", "boards/Bad.json",
                                 "chains/Bad.json", "elements/missing"})
        EXPECT_NE(lines.find(fragment), std::string::npos) << fragment << "\n" << lines;
}
