/*
 * Checks the pieces that connect the UI with the board it shows: input turned into viewport
 * coordinates, the board's generator published to listeners, and a board view looked up in the
 * scene. The adapter and the generator provider reach the board through an ActualBoardProvider, so
 * setting or clearing that link redirects them. Input is forwarded as it happens, while generators
 * and board views are noticed on a later frame, which is why those tests run frames after a
 * change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RawImage.h"
#include "game/board/wiring/BaseBoardLinkProvider.h"
#include "game/board/wiring/BoardGeneratorProvider.h"
#include "game/board/wiring/BoardInputAdapter.h"
#include "tests/game/board/view/BoardViewFixture.h"
#include "tests/support/UiTestUtil.h"

using namespace game;
using namespace game::test;

namespace {

// A generator that is no scene component, so no scene object's destruction ends it. The tests care
// about its address alone.
class FakeGenerator final : public IGenerator {
public:
    [[nodiscard]] const std::string& GeneratorID() const override { return _id; }
    [[nodiscard]] int GeneratorLevel() const override { return 0; }
    eng::async::Task<> GenerateNew() override { return {}; }
    void AssignGeneratorWhiteList(GeneratorWhiteList) override {}

private:
    std::string _id = "GENERATOR_test";
};

// A board that records the pointer operations it gets.
class FakeBoard final : public eng::Component, public IBoard, public IBoardPointerHandler {
public:
    [[nodiscard]] const eng::rx::IReadOnlyReactiveProperty<int>& SelectedCell() const override {
        return _selected;
    }
    [[nodiscard]] std::shared_ptr<IBoardController> BoardController() const override { return nullptr; }
    [[nodiscard]] std::shared_ptr<IInstructionsProcessor> InstructionsProcessor() const override {
        return nullptr;
    }
    [[nodiscard]] IGenerator* Generator() const override { return generator; }
    [[nodiscard]] const std::string& BoardId() const override { return id; }
    [[nodiscard]] bool HasEmptyCells() const override { return true; }

    void OnPointerDown(eng::Vector2 v) override { Write("down", v); }
    void OnPointerMove(eng::Vector2 v) override { Write("move", v); }
    void OnPointerUp(eng::Vector2 v) override { Write("up", v); }
    void OnPointerClick(eng::Vector2 v) override { Write("click", v); }

    // Public and null at first, so that a test can link the board before its generator exists and
    // supply one later.
    IGenerator* generator = nullptr;
    std::string id = "Board_fake";
    // Write adds to both lists, so calls[i] and positions[i] describe the same event. A test that
    // reads positions by index clears the two together.
    std::vector<std::string> calls;
    std::vector<eng::Vector2> positions;

private:
    void Write(const char* what, eng::Vector2 v) {
        calls.emplace_back(what);
        positions.push_back(v);
    }
    eng::rx::ReactiveProperty<int> _selected{-1};
};

class BoardInputAdapterTest : public ::testing::Test {
protected:
    BoardInputAdapterTest() {
        eng::GameObject& canvas = scene.Root("Canvas");
        eng::test::MakeOverlayCanvas(canvas);
        link = &canvas.AddComponent<ActualBoardProvider>();
        auto& texture = canvas.AddComponent<RendererTextureProvider>();
        texture.texture = eng::RenderTexture::Create(64, 64, "board");
        eng::GameObject& imageObject = canvas.CreateChild("Board");
        // The image covers x from 100 to 900 and y from 400 to 1000. The expected viewport values
        // in the tests follow from this rectangle.
        eng::test::PlaceRect(imageObject, {100, 400, 800, 600});
        image = &imageObject.AddComponent<eng::RawImage>();
        adapter = &imageObject.AddComponent<BoardInputAdapter>();
        adapter->boardProvider = link;
        adapter->renderRectTransform = imageObject.GetComponent<eng::RectTransform>();
        adapter->drawer = image;
        adapter->rendererTextureProvider = &texture;
        events = &scene.Root("EventSystem").AddComponent<eng::EventSystem>();
        board = &scene.Root("Board").AddComponent<FakeBoard>();
        // The adapter's references are all set by now. This first frame lets the components start
        // with them, after which the image shows the render texture.
        scene.Frame();
    }

    // Comes before the scene, so the screen has its size when the canvas is built and keeps it
    // until the scene is gone.
    eng::test::ScopedScreen screen{1080, 1920};
    eng::test::SceneFixture scene;
    ActualBoardProvider* link = nullptr;
    eng::RawImage* image = nullptr;
    BoardInputAdapter* adapter = nullptr;
    eng::EventSystem* events = nullptr;
    FakeBoard* board = nullptr;
};

TEST_F(BoardInputAdapterTest, ShowsTheRenderTextureAndMapsTheImageToTheViewport) {
    ASSERT_NE(image->Texture(), nullptr);
    EXPECT_EQ(image->Texture()->Name(), "board");
    struct Case {
        eng::Vector2 screen;
        eng::Vector2 viewport;
    };
    // The mapping is (x - 100) / 800 and (y - 400) / 600. The point 500, 700 gives 400 / 800 and
    // 300 / 600, both 0.5. The last case lies outside the image and gives -100 / 800 = -0.125 and
    // -300 / 600 = -0.5: values are not clamped to 0..1, so a drag can leave the image and still
    // be followed.
    for (const Case& c : {Case{{500, 700}, {0.5f, 0.5f}}, Case{{100, 400}, {0, 0}}, Case{{900, 1000}, {1, 1}},
                          Case{{0, 100}, {-0.125f, -0.5f}}}) {
        const auto viewport = adapter->ToViewport(c.screen, nullptr);
        ASSERT_TRUE(viewport);
        EXPECT_FLOAT_EQ(viewport->x, c.viewport.x);
        EXPECT_FLOAT_EQ(viewport->y, c.viewport.y);
    }
}

TEST_F(BoardInputAdapterTest, ForwardsTouchesOnTheImageToTheLinkedBoard) {
    eng::test::TapAt(*events, {500, 700});
    EXPECT_TRUE(board->calls.empty()) << "no board linked: dropped";

    link->SetBoard(board);
    eng::test::TapAt(*events, {500, 700});
    // A tap reaches the board as three calls, with the click after the up and no move in between.
    EXPECT_EQ(board->calls, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_FLOAT_EQ(board->positions[0].x, 0.5f);
    EXPECT_FLOAT_EQ(board->positions[0].y, 0.5f);

    board->calls.clear();
    board->positions.clear();
    events->PointerDown(0, {500, 700});
    // The move ends at (700 - 100) / 800 = 0.75 and (850 - 400) / 600 = 0.75.
    events->PointerMove(0, {700, 850});
    events->PointerUp(0, {700, 850});
    // At least three: the test leaves open whether a click follows the up after a drag.
    ASSERT_GE(board->calls.size(), 3u);
    EXPECT_EQ(board->calls[0], "down");
    EXPECT_EQ(board->calls[1], "move");
    EXPECT_FLOAT_EQ(board->positions[1].x, 0.75f);
    EXPECT_FLOAT_EQ(board->positions[1].y, 0.75f);
    EXPECT_EQ(board->calls[2], "up");

    link->ClearBoard();
    board->calls.clear();
    eng::test::TapAt(*events, {500, 700});
    EXPECT_TRUE(board->calls.empty());
}

TEST_F(BoardInputAdapterTest, ALinkToADestroyedBoardReadsNone) {
    link->SetBoard(board);
    eng::Destroy(&board->gameObject());
    // After the frame the link must read as null. Code that asks for the board then takes the path
    // for no board instead of following a pointer to a destroyed one.
    scene.Frame();
    EXPECT_EQ(link->Board(), nullptr);
}

TEST(BoardGeneratorProviderTest, PublishesTheLinkedBoardsGeneratorOnce) {
    eng::test::SceneFixture scene;
    eng::GameObject& ui = scene.Root("Ui");
    auto& link = ui.AddComponent<ActualBoardProvider>();
    auto& provider = ui.AddComponent<BoardGeneratorProvider>();
    provider.boardLinkProvider = &link;
    std::vector<IGenerator*> published;
    // Subscribing delivers the current value at once, which is where the leading nullptr in the
    // expected lists comes from.
    auto watch = provider.Generator().Subscribe([&](IGenerator* const& g) { published.push_back(g); });
    EXPECT_FALSE(provider.BoardId());

    auto& board = scene.Root("Board").AddComponent<FakeBoard>();
    link.SetBoard(&board);
    // Two frames pass with a board but no generator. The provider keeps looking and doesn't
    // publish null a second time.
    scene.Frames(2);
    EXPECT_EQ(published, (std::vector<IGenerator*>{nullptr})) << "a board without a generator yet";
    EXPECT_EQ(provider.BoardId(), "Board_fake");

    FakeGenerator first;
    FakeGenerator second;
    board.generator = &first;
    scene.Frame();
    auto& other = scene.Root("Other").AddComponent<FakeBoard>();
    other.generator = &second;
    // The link now leads to another board with its own generator, yet the list of published values
    // does not grow. The provider keeps the first generator it finds as long as that one exists;
    // the next test covers what happens when it goes.
    link.SetBoard(&other);
    scene.Frames(2);
    EXPECT_EQ(published, (std::vector<IGenerator*>{nullptr, &first})) << "the later board is not followed";
}

// A generator that lives on a scene object, as a board view's does.
class GeneratorComponent final : public eng::Component, public IGenerator {
public:
    [[nodiscard]] const std::string& GeneratorID() const override { return _id; }
    [[nodiscard]] int GeneratorLevel() const override { return 0; }
    eng::async::Task<> GenerateNew() override { return {}; }
    void AssignGeneratorWhiteList(GeneratorWhiteList) override {}

private:
    std::string _id = "GENERATOR_view";
};

TEST(BoardGeneratorProviderTest, AClosedBoardsGeneratorIsHandedOutNoLonger) {
    eng::test::SceneFixture scene;
    eng::GameObject& ui = scene.Root("Ui");
    auto& link = ui.AddComponent<ActualBoardProvider>();
    auto& provider = ui.AddComponent<BoardGeneratorProvider>();
    provider.boardLinkProvider = &link;
    auto& board = scene.Root("Board").AddComponent<FakeBoard>();
    // The generator sits on a child of the board, so destroying the board destroys it too. The
    // provider can notice this, unlike with the plain generators above.
    auto& generator = board.gameObject().CreateChild("Generator").AddComponent<GeneratorComponent>();
    board.generator = &generator;
    link.SetBoard(&board);
    scene.Frames(2);
    ASSERT_EQ(provider.Generator().Value(), &generator);

    eng::Destroy(&board.gameObject());
    // One frame is enough for the property to fall back to null, so a listener isn't left with a
    // pointer into the closed board.
    scene.Frame();
    EXPECT_EQ(provider.Generator().Value(), nullptr) << "gone with its board, at once";

    auto& next = scene.Root("Next").AddComponent<FakeBoard>();
    auto& nextGenerator = next.gameObject().CreateChild("Generator").AddComponent<GeneratorComponent>();
    next.generator = &nextGenerator;
    // Losing its generator sets the provider searching again, and it takes the one of the newly
    // linked board.
    link.SetBoard(&next);
    scene.Frames(2);
    EXPECT_EQ(provider.Generator().Value(), &nextGenerator) << "the next board's, once there is one";
}

TEST(DumpBoardProviderTest, PicksUpABoardViewMadeAfterItAndKeepsIt) {
    eng::test::SceneFixture scene;
    // Nothing is linked here: this provider finds a BoardBehaviour in the scene by itself, and
    // goes on looking on later frames while it has none.
    auto& dump = scene.Root("Ui").AddComponent<DumpBoardProvider>();
    scene.Frame();
    EXPECT_EQ(dump.Board(), nullptr);

    auto& first = scene.Root("First").AddComponent<BoardBehaviour>();
    scene.Frame();
    EXPECT_EQ(dump.Board(), &first);
    scene.Root("Second").AddComponent<BoardBehaviour>();
    scene.Frames(2);
    EXPECT_EQ(dump.Board(), &first) << "kept";

    // With the first view destroyed, the provider searches again, and the second one is there to
    // be found.
    eng::Destroy(&first.gameObject());
    scene.Frames(2);
    EXPECT_NE(dump.Board(), nullptr) << "looks again once its board is gone";
}

} // namespace
