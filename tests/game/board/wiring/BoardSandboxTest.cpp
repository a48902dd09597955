// The sandbox scene on the real content, driven as a player would: by scripted pointer actions on
// the screen, frame by frame, saving to an SQLite store in a fresh folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/async/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/MemoryStorage.h"
#include "engine/storage/SqliteStorage.h"
#include "engine/ui/InputReplay.h"
#include "game/board/model/BoardService.h"
#include "game/board/view/BoardBehaviour.h"
#include "game/board/wiring/BoardSandbox.h"
#include "game/board/wiring/GodObserver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestApp.h"
#include "tests/support/UiTestUtil.h"

using namespace game;

namespace {

// Found from the checkout's content folder: a compiler cache may hand the test a relative __FILE__.
const std::filesystem::path Here =
    eng::assets::AssetDatabase::DefaultContentRoot().parent_path() / "tests" / "game" / "board" / "wiring";
// The key has to match the one the sandbox saves under; Run reads the result back through it.
const std::string BoardKey = BoardService::StorageKey("location-1", BoardSandbox::BoardId);

class BoardSandboxTest : public ::testing::Test {
protected:
    BoardSandboxTest()
        : _dir(std::filesystem::temp_directory_path() / ("thaw-sandbox-" + std::to_string(::getpid()))) {
        // The folder name carries the process id, so test processes running side by side don't
        // share a store. Clearing it first keeps files of an earlier process with the same id from
        // being loaded as a saved board.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }
    ~BoardSandboxTest() override { std::filesystem::remove_all(_dir); }

    // Runs the sandbox for the given frames with the actions, then gives back what was saved.
    nlohmann::json Run(std::vector<eng::ReplayAction> actions, int frames) {
        {
            // The inner scope ends the app, the scenes and the store before the folder is opened
            // again. What Run returns has therefore been read back from disk, not from the memory
            // of the running game.
            eng::test::TestApp t;
            auto storage = std::make_shared<eng::SqliteStorage>(_dir);
            eng::SceneManager scenes(t.app());
            // Registered before the load starts, as the scene is loaded by its name.
            RegisterBoardSandbox(storage, std::make_shared<eng::assets::AssetDatabase>());
            // The load isn't awaited here; it goes on while the frames below run.
            eng::async::Forget(Load(&scenes));
            eng::InputReplay replay(t.app(), std::move(actions));
            t.Frames(frames);
            EXPECT_TRUE(replay.Finished());
            storage->Save();
            UnregisterBoardSandbox();
        }
        eng::SqliteStorage reopened(_dir);
        const std::string text = reopened.GetString(BoardKey);
        // Nothing saved gives a null json, which callers check for before they look into cells.
        return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
    }

    // Works through a pointer to the scene manager, which must live as long as the load does. A
    // failure is reported with ADD_FAILURE because the ASSERT macros contain a plain return, which
    // a coroutine doesn't allow.
    static eng::async::Task<> Load(eng::SceneManager* scenes) {
        auto load = scenes->LoadSceneAsync(BoardSandbox::SceneName);
        eng::Scene* scene = co_await load;
        if (!scene) {
            ADD_FAILURE() << "the sandbox scene did not load";
            co_return;
        }
        scenes->SetActiveScene(scene);
    }

    // The element id in a saved cell, "" when the cell is empty.
    static std::string ElementIn(const nlohmann::json& saved, int cell) {
        // On a const json, operator[] does not create missing entries, so saved must hold a board
        // and the cell must lie within it.
        const auto& element = saved["BoardConfig"]["Cells"][cell]["Element"];
        return element.is_null() ? "" : element["ElementId"].get<std::string>();
    }

    // Sets just the time in seconds and the path of the object to hit; the other fields keep their
    // defaults, which make the action a tap.
    static eng::ReplayAction Tap(double at, std::string path) {
        eng::ReplayAction tap;
        tap.at = at;
        tap.from.path = std::move(path);
        return tap;
    }

    eng::test::ScopedScreen screen{1080, 1920};
    // Lives for the whole test, so the error count covers all runs made in it.
    eng::test::LogCapture log;

private:
    std::filesystem::path _dir;
};

TEST_F(BoardSandboxTest, AScriptedDragMergesTwoEqualElementsAndTheMergeIsSaved) {
    const auto actions = eng::InputReplay::Load(Here / "sandbox-merge.json");
    ASSERT_TRUE(actions);
    // 240 frames are 4 s at 60 frames a second, which leaves time for the script to finish; Run
    // fails the test if it has not.
    const nlohmann::json saved = Run(*actions, 240);
    ASSERT_FALSE(saved.is_null());
    // Cell 17 is where the drag starts and cell 24 where it ends. The merge empties the first and
    // puts the result in the second.
    EXPECT_EQ(ElementIn(saved, 17), "") << "the dragged element went into the merge";
    EXPECT_EQ(ElementIn(saved, 24), "KVL_sawmill_lumbert_2");
    EXPECT_EQ(ElementIn(saved, 25), "KVL_sawmill_lumbert_2") << "the rest of the board stays";
    EXPECT_EQ(log.Errors(), 0u);
}

TEST_F(BoardSandboxTest, TheGenerateButtonPutsANewElementOnTheBoard) {
    // Just opens the board and saves it, to get the number of empty cells to compare with.
    const nlohmann::json before = Run({Tap(0.5, BoardSandbox::BuildingName)}, 60);
    ASSERT_FALSE(before.is_null());
    int empty = 0;
    for (int cell = 0; cell < 42; ++cell)
        if (ElementIn(before, cell).empty()) ++empty;

    // The folder is kept between the two runs of one test, so this run starts from the board saved
    // by the first. The tap on Generate at 1.0 s, after the board has been opened at 0.5 s, then
    // accounts for the one cell fewer that is empty.
    const nlohmann::json after =
        Run({Tap(0.5, BoardSandbox::BuildingName), Tap(1.0, "BoardCanvas/Generate")}, 120);
    int emptyAfter = 0;
    for (int cell = 0; cell < 42; ++cell)
        if (ElementIn(after, cell).empty()) ++emptyAfter;
    EXPECT_EQ(emptyAfter, empty - 1);
    EXPECT_EQ(log.Errors(), 0u);
}

} // namespace

TEST_F(BoardSandboxTest, TheBoardOpensByTappingTheBuildingAndClosesWithTheCloseButton) {
    // Sets up its own app instead of calling Run, because it has to look at the scene between
    // frames, not at the saved result. The store can stay in memory for the same reason.
    eng::test::TestApp t;
    auto storage = std::make_shared<eng::MemoryStorage>();
    eng::SceneManager scenes(t.app());
    RegisterBoardSandbox(storage, std::make_shared<eng::assets::AssetDatabase>());
    eng::async::Forget(Load(&scenes));
    const auto boardViews = [&] {
        int count = 0;
        // A closed board may still be among the roots until its destruction is carried out, so
        // objects already marked for it are left out of the count.
        for (eng::GameObject* root : scenes.ActiveScene().RootObjects())
            if (root->GetComponent<BoardBehaviour>() && !root->DestroyRequested()) ++count;
        return count;
    };
    // The first tap aims at the Generate button while no board is open. It must hit nothing that
    // opens one.
    eng::InputReplay replay(t.app(), {Tap(0.5, "BoardCanvas/Generate"), Tap(1.0, BoardSandbox::BuildingName),
                                      Tap(2.0, BoardSandbox::BuildingName),
                                      Tap(3.0, std::string("BoardCanvas/") + GodObserver::CloseLabel)});
    t.Frames(50); // 0.83 s: a tap beside the building
    EXPECT_EQ(boardViews(), 0) << "no board is open at first, and a tap elsewhere opens none";
    t.Frames(50); // 1.67 s
    EXPECT_EQ(boardViews(), 1) << "the tap on the building opened its board";
    t.Frames(60); // 2.67 s
    EXPECT_EQ(boardViews(), 1) << "a second tap opens no second view";
    // 200 frames have run by now, or 3.33 s, which is past the tap on the close button at 3.0 s.
    t.Frames(40); // 3.33 s
    EXPECT_EQ(boardViews(), 0) << "closed";
    EXPECT_TRUE(replay.Finished());
    // Takes the registration back before the store and the app go out of scope, so it does not
    // carry over into another test.
    UnregisterBoardSandbox();
    EXPECT_EQ(log.Errors(), 0u);
}
