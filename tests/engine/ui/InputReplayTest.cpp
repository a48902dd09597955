/*
 * Parses input scripts written as JSON and replays them against a small scene, one hand-stepped
 * frame at a time. The parse tests look at the resulting actions or at the logged error. The
 * replay tests build an InputReplay on the fixture's app and read what a recorder on the Ok
 * button, the keyboard, the debug console and the log saw after given frames. The remaining tests
 * check how an object is turned into the screen point to tap, straight through a camera or by way
 * of a texture shown in an image.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/debug/DebugConsole.h"
#include "engine/render/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RawImage.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/UiTestUtil.h"

namespace {

using eng::GameObject;
using eng::InputReplay;
using eng::ReplayAction;
using Journal = std::vector<std::string>;

TEST(InputReplayParseTest, MalformedScriptsAreRejectedNamingTheAction) {
    // Each script breaks one rule: the text must be a JSON array, each entry needs a time that is
    // not negative and exactly one action, and that action needs all its parts in the right types
    // and no empty names.
    const char* bad[] = {
        "not json",
        R"({"at": 1})",
        R"([{"tap": [1, 2]}])",
        R"([{"at": -1, "tap": [1, 2]}])",
        R"([{"at": 1}])",
        R"([{"at": 1, "tap": [1, 2], "drag": {}}])",
        R"([{"at": 1, "tap": [1]}])",
        R"([{"at": 1, "tap": ""}])",
        R"([{"at": 1, "drag": {"from": [1, 2]}}])",
        R"([{"at": 1, "drag": {"from": [1, 2], "to": "A", "duration": "long"}}])",
        R"([{"at": 1, "console": "Boards"}])",
        R"([{"at": 1, "console": ["Boards"]}])",
        R"([{"at": 1, "console": ["Boards", 3]}])",
        R"([{"at": 1, "key": ""}])",
        R"([{"at": 1, "key": "F1", "tap": [1, 2]}])",
        R"([{"at": 1, "picture": ""}])",
        R"([{"at": 1, "picture": 3}])",
    };
    for (const char* text : bad) {
        // A fresh capture for each script, so an error logged for an earlier one cannot satisfy
        // this check.
        eng::test::LogCapture log;
        EXPECT_FALSE(InputReplay::Parse(text, "script.json")) << text;
        EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Input replay script.json")) << text;
    }
    eng::test::LogCapture log;
    EXPECT_FALSE(InputReplay::Load("/nonexistent/replay.json"));
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "cannot read"));
}

TEST(InputReplayParseTest, ActionsComeInTimeOrder) {
    const auto actions = InputReplay::Parse(
        R"([{"at": 2, "tap": "Canvas/Ok"},
            {"at": 0.5, "drag": {"from": [1, 2], "to": [3, 4], "duration": 1}}])",
        "script.json");
    ASSERT_TRUE(actions);
    ASSERT_EQ(actions->size(), 2u);
    // The drag at 0.5 s is written second and must come out first.
    EXPECT_EQ((*actions)[0].kind, ReplayAction::Kind::Drag);
    EXPECT_EQ((*actions)[0].to.screen, (eng::Vector2{3, 4}));
    EXPECT_EQ((*actions)[0].duration, 1);
    // A tap keeps its target in from. A target given as a string fills path, one given as a pair
    // of numbers fills screen.
    EXPECT_EQ((*actions)[1].from.path, "Canvas/Ok");
}

TEST(InputReplayParseTest, ConsoleActionsKeysAndPicturesAreRead) {
    const auto actions = InputReplay::Parse(
        R"([{"at": 1, "console": ["Boards", "Open saws"]}, {"at": 2, "key": "F1"},
            {"at": 3, "picture": "merge_burst"}])",
        "script.json");
    ASSERT_TRUE(actions);
    ASSERT_EQ(actions->size(), 3u);
    EXPECT_EQ((*actions)[0].kind, ReplayAction::Kind::Console);
    // A console action is the one kind here with two names, the category and the option within it;
    // keys and pictures use name alone.
    EXPECT_EQ((*actions)[0].category, "Boards");
    EXPECT_EQ((*actions)[0].name, "Open saws");
    EXPECT_EQ((*actions)[1].kind, ReplayAction::Kind::Key);
    EXPECT_EQ((*actions)[1].name, "F1");
    EXPECT_EQ((*actions)[2].kind, ReplayAction::Kind::Picture);
    EXPECT_EQ((*actions)[2].name, "merge_burst");
}

class InputReplayTest : public ::testing::Test {
protected:
    InputReplayTest() {
        f.Root("EventSystem").AddComponent<eng::EventSystem>();
        GameObject& canvas = f.Root("Canvas");
        eng::test::MakeOverlayCanvas(canvas);
        GameObject& popup = canvas.CreateChild("Popup");
        eng::test::PlaceRect(popup, {0, 0, 800, 600});
        ok = &popup.CreateChild("Ok");
        // Covers x 100 to 300 and y 100 to 200, so its centre is (200, 150), and the taps at (150,
        // 150) in the scripts land on it.
        eng::test::MakeImageAt(*ok, {100, 100, 200, 100});
        ok->AddComponent<eng::test::PointerRecorder>(journal, "ok");
    }

    // An orthographic camera 10 units in front of the origin seeing 8 x 6 world units.
    eng::Camera& Camera(const char* name) {
        GameObject& object = f.Root(name);
        object.transform().SetPosition({0, 0, -10});
        auto& camera = object.AddComponent<eng::Camera>();
        camera.SetOrthographic(true);
        // Half the height of the view, so one world unit is 100 pixels on the 800 x 600 screen.
        camera.SetOrthographicSize(3);
        return camera;
    }

    // Returns void because ASSERT_TRUE leaves the function with a plain return.
    void Replay(const char* script) {
        auto actions = InputReplay::Parse(script, "test");
        ASSERT_TRUE(actions);
        replay = std::make_unique<InputReplay>(f.t.app(), std::move(*actions));
    }

    eng::test::ScopedScreen screen{800, 600};
    Journal journal;
    eng::test::SceneFixture f;
    GameObject* ok = nullptr;
    // Declared last and so destroyed first, while the app it was built on is still alive inside f.
    std::unique_ptr<InputReplay> replay;
};

TEST_F(InputReplayTest, TapByNamePathPressesInOneFrameAndReleasesInTheNext) {
    Replay(R"([{"at": 0.1, "tap": "Canvas/Popup/Ok"}])");
    // The clock stands at 0.05 s after this frame, before the tap is due. The next frame reaches
    // 0.1 s and presses, and the one after it releases.
    f.t.Frames(1, 0.05);
    EXPECT_TRUE(journal.empty());
    f.t.Frames(1, 0.05);
    EXPECT_EQ(journal, (Journal{"ok:enter", "ok:down"}));
    f.t.Frames(1, 0.05);
    EXPECT_EQ(journal, (Journal{"ok:enter", "ok:down", "ok:up", "ok:click", "ok:exit"}));
    EXPECT_TRUE(replay->Finished());
}

TEST_F(InputReplayTest, AReplayedTapPressesAndReleasesThePointerButtons) {
    Replay(R"([{"at": 0.1, "tap": "Canvas/Popup/Ok"}])");
    // The second frame is the one that presses, so the press shows both as an edge of this frame
    // and as a held state.
    f.t.Frames(2, 0.05);
    EXPECT_TRUE(eng::PointerInput::PressedThisFrame());
    EXPECT_TRUE(eng::PointerInput::IsHeld());
    f.t.Frames(1, 0.05);
    EXPECT_TRUE(eng::PointerInput::ReleasedThisFrame());
    EXPECT_FALSE(eng::PointerInput::IsHeld());
}

TEST_F(InputReplayTest, DragMovesEveryFrameAlongTheLine) {
    // 0.2 s at 0.05 s a frame gives four moves along the line, hence four drag entries. The first
    // already passes the drag threshold. The end point (280, 180) is still on the button, so the
    // release clicks as well.
    Replay(R"([{"at": 0, "drag": {"from": [120, 120], "to": [280, 180], "duration": 0.2}}])");
    f.t.Frames(6, 0.05);
    EXPECT_EQ(journal, (Journal{"ok:enter", "ok:down", "ok:beginDrag", "ok:drag", "ok:drag", "ok:drag",
                                "ok:drag", "ok:up", "ok:click", "ok:endDrag", "ok:exit"}));
    EXPECT_TRUE(replay->Finished());
}

TEST_F(InputReplayTest, UnknownPathIsSkippedAndTheNextActionStillRuns) {
    eng::test::LogCapture log;
    // Both actions are due at once. The one without a target is dropped with an error and must not
    // hold up the tap behind it.
    Replay(R"([{"at": 0, "tap": "Canvas/Popup/Cancel"}, {"at": 0, "tap": [150, 150]}])");
    f.t.Frames(4, 0.05);
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "no object at 'Canvas/Popup/Cancel'"));
    EXPECT_EQ(journal, (Journal{"ok:enter", "ok:down", "ok:up", "ok:click", "ok:exit"}));
}

// A path or console name from the replay file is written escaped: it cannot forge a line of its own
// or drive the terminal.
TEST_F(InputReplayTest, OutsideNamesAreLoggedWithTheirControlCharactersEscaped) {
    eng::test::LogCapture log;
    // The raw string leaves the backslashes to the JSON parser, which turns them into a real
    // newline, escape, carriage return and bell. The log must then show them as visible escapes
    // again.
    Replay(R"([{"at": 0, "tap": "Canvas/\n[error] forged\u001b[2J"},
               {"at": 0, "console": ["Boards\r", "Open\u0007"]}])");
    f.t.Frames(3, 0.05);
    // The complete list is compared, so an extra or split line would fail the test too.
    const auto lines = log.sink().Texts(eng::LogLevel::Error);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "Input replay: action 0: no object at 'Canvas/\\n[error] forged\\x1b[2J'",
                  "Input replay: action 1: the debug console has no action 'Boards\\r' / 'Open\\x07' now"}));
}

TEST_F(InputReplayTest, WithoutAnActiveEventSystemTapsAreDropped) {
    eng::test::LogCapture log;
    // The replay itself goes on running; just the tap has nobody to receive it, which is logged as
    // a warning and not as an error.
    InputReplay::FindByPath("EventSystem")->SetActive(false);
    Replay(R"([{"at": 0, "tap": "Canvas/Popup/Ok"}])");
    f.t.Frames(3, 0.05);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Has(eng::LogLevel::Warning, "no active event system"));
}

TEST_F(InputReplayTest, WorldObjectsAreTappedWhereTheCameraShowsThem) {
    Camera("Camera"); // 8 x 6 world units on the 800 x 600 screen
    GameObject& bear = f.Root("Bear");
    bear.transform().SetPosition({2, 1, 0});
    // The point aimed at is the collider's centre, (2, 2, 0) in the world, and not the object's
    // own position. At 100 pixels a unit from the screen centre that is (400 + 200, 300 + 200) =
    // (600, 500).
    bear.AddComponent<eng::BoxCollider>().SetCenter({0, 1, 0});
    const auto point = InputReplay::ScreenPointOf(bear);
    ASSERT_TRUE(point);
    EXPECT_NEAR(point->x, 600, 1e-3f);
    EXPECT_NEAR(point->y, 500, 1e-3f);
    // The view reaches 4 units to each side, so at 20 the object is off the screen and there is no
    // point to tap.
    bear.transform().SetPosition({20, 0, 0});
    EXPECT_FALSE(InputReplay::ScreenPointOf(bear));
    // Interface objects tap the centre of their rectangle.
    EXPECT_EQ(InputReplay::ScreenPointOf(*ok), (eng::Vector2{200, 150}));
}

// A board drawn by its own camera into a texture that an interface image shows: its objects are
// tapped where the image shows them, and not at all where no image on the screen shows them.
TEST_F(InputReplayTest, ObjectsDrawnIntoATextureAreTappedWhereTheImageShowingItIs) {
    eng::Camera& camera = Camera("BoardCamera"); // 8 x 6 world units on the 800 x 600 texture
    const auto texture = eng::RenderTexture::Create(800, 600, "board");
    camera.SetTargetTexture(texture);
    GameObject& cell = f.Root("Cell");
    cell.transform().SetPosition({2, 1, 0}); // three quarters across, two thirds up the texture

    EXPECT_FALSE(InputReplay::ScreenPointOf(cell)); // no image shows the texture yet
    GameObject& board = InputReplay::FindByPath("Canvas")->CreateChild("Board");
    // The image fills x 400 to 800 and y 0 to 300, half the size of the texture.
    eng::test::PlaceRect(board, {400, 0, 400, 300});
    auto& image = board.AddComponent<eng::RawImage>();
    image.SetTexture(texture);
    const auto point = InputReplay::ScreenPointOf(cell);
    ASSERT_TRUE(point);
    // The cell is at (2 + 4) / 8 = 0.75 across the texture and (1 + 3) / 6 = 2/3 up, which in the
    // image is 400 + 0.75 * 400 = 700 and 2/3 * 300 = 200.
    EXPECT_NEAR(point->x, 700, 1e-3f);
    EXPECT_NEAR(point->y, 200, 1e-3f);

    // The image shows the texture's left half only: the cell is outside it.
    image.SetUvRect({0, 0, 0.5f, 1});
    EXPECT_FALSE(InputReplay::ScreenPointOf(cell));
    // A camera drawing to the screen that sees the object comes first.
    image.SetUvRect({0.25f, 0, 0.75f, 1});
    // The image now shows the texture from 0.25 to 1, and the cell at 0.75 is (0.75 - 0.25) / 0.75
    // = 2/3 of the way across it.
    EXPECT_NEAR(InputReplay::ScreenPointOf(cell)->x, 400 + 400 * 2 / 3.0f, 1e-2f);
    // This one has no target texture, so its direct view wins over the image: 400 + 2 * 100 = 600.
    Camera("Camera");
    EXPECT_NEAR(InputReplay::ScreenPointOf(cell)->x, 600, 1e-3f);
}

} // namespace

namespace {

TEST_F(InputReplayTest, ConsoleActionsKeysAndPicturesTakeEffectWhenDueAndAnUnknownActionIsAnErrorLine) {
    eng::test::LogCapture log;
    int opened = 0;
    eng::debug::OptionContainer options("Boards");
    options.AddAction("Open saws", [&opened] { ++opened; });
    // The handle is kept for the length of the test, as the registration of the options hangs on
    // it; the keyboard handler below is held the same way.
    const eng::Connection registration = eng::debug::DebugConsole::Add(options);
    Journal keys;
    const eng::Connection keyboard =
        eng::Keyboard::OnPress([&keys](const std::string& key) { keys.push_back(key); });
    Replay(
        R"([{"at": 0.1, "console": ["Boards", "Open saws"]}, {"at": 0.1, "console": ["Boards", "Open mill"]},
               {"at": 0.1, "key": "F1"}, {"at": 0.1, "picture": "opened"}, {"at": 0.1, "tap": [150, 150]}])");
    Journal pictures;
    // Each picture notes how often the console action has run so far, so "opened:1" shows that the
    // action listed before it had already taken effect.
    replay->SetPictureTaker(
        [&](const std::string& name) { pictures.push_back(name + ":" + std::to_string(opened)); });
    // Nothing is due at 0.05 s. All five actions fall due at 0.1 s, in the next frame.
    f.t.Frames(1, 0.05);
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(pictures.empty());
    f.t.Frames(3, 0.05);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(pictures, (Journal{"opened:1"}))
        << "once, in the frame it falls due, after what came before it";
    // The unknown action stops none of those after it: the key, the picture and the tap still come
    // through.
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "no action 'Boards' / 'Open mill'"));
    EXPECT_EQ(keys, (Journal{"F1"}));
    EXPECT_FALSE(eng::Keyboard::IsHeld("F1")) << "a script's key is let go at once";
    f.t.Frames(3, 0.05);
    EXPECT_EQ(journal, (Journal{"ok:enter", "ok:down", "ok:up", "ok:click", "ok:exit"}));
    EXPECT_TRUE(replay->Finished());
}

} // namespace
