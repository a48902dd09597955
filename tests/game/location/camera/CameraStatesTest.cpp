// The location's camera pieces on their own: the zoom fit by screen shape, the roofs' threshold
// and the board handler's open and close, also while a board is still being made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/board/instructions/IBoardViewFactory.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/location/camera/CameraOrtographicSizeInstallerByAspect.h"
#include "game/location/camera/MergeBoardCreateHandler.h"
#include "game/location/camera/RoofHandler.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

TEST(CameraOrtographicSizeTest, TheNearestSettingsMoveTowardsTheLargerSizeBeforeThem) {
    std::vector<AspectSettings> settings{
        {0.75f, "C", 8, 0.3f}, {0.46f, "A", 12, 0.5f}, {0.5625f, "B", 10, 0.4f}};
    // Sorts by ascending aspect. Compute looks at the entry before the nearest one, so it relies
    // on this order.
    CameraOrtographicSizeInstallerByAspect::Sort(settings);
    ASSERT_EQ(settings[0].comment, "A");
    ASSERT_EQ(settings[2].comment, "C");
    struct Case {
        float aspect;
        float size;
        float targetY;
    };
    // For 0.52 the nearest aspect is 0.5625, with 0.46 before it. The share is 0.0425 / 0.1025 =
    // 0.415, so the size is 10 + 0.415 * 2 = 10.83 and the target 0.4 + 0.415 * 0.1 = 0.4415. An
    // aspect above its nearest entry, such as 0.65 or 0.9, takes that entry unchanged, and so does
    // 0.5, whose nearest entry is the first.
    for (const Case& c : {Case{0.52f, 10.83f, 0.4415f}, Case{0.65f, 10, 0.4f}, Case{0.5f, 12, 0.5f},
                          Case{0.46f, 12, 0.5f}, Case{0.9f, 8, 0.3f}}) {
        const auto fit = CameraOrtographicSizeInstallerByAspect::Compute(settings, c.aspect);
        ASSERT_TRUE(fit.has_value()) << c.aspect;
        EXPECT_NEAR(fit->ortographicSize, c.size, 5e-3f) << c.aspect;
        EXPECT_NEAR(fit->targetY, c.targetY, 5e-4f) << c.aspect;
    }
    // A negative aspect or an empty list yields no fit, so callers must check the result before
    // reading it.
    EXPECT_FALSE(CameraOrtographicSizeInstallerByAspect::Compute(settings, -1).has_value());
    EXPECT_FALSE(CameraOrtographicSizeInstallerByAspect::Compute({}, 0.5f).has_value());
    // Two settings for one aspect give the nearest as it is, never a division by zero.
    const std::vector<AspectSettings> twins{{0.5f, "", 12, 0.5f}, {0.5f, "", 10, 0.4f}};
    // Both entries are equally near, and the first one wins.
    const auto fit = CameraOrtographicSizeInstallerByAspect::Compute(twins, 0.6f);
    ASSERT_TRUE(fit.has_value());
    EXPECT_FLOAT_EQ(fit->ortographicSize, 12);
}

TEST(RoofVisibleControllerTest, RoofsShowOnlyAboveTheSize) {
    eng::test::SceneFixture f;
    auto& camera = f.Root("Camera").AddComponent<eng::Camera>();
    eng::GameObject& roofObject = f.Root("Roof");
    auto& renderer = roofObject.AddComponent<eng::Camera>(); // any component with an enable switch
    auto& roof = roofObject.AddComponent<RoofHandler>();
    roof._meshRenderer = &renderer;
    // Switched off before baking, so the bake has to find inactive roofs too. Afterwards the
    // object itself stays active and only its renderer is switched.
    roofObject.SetActive(false);
    auto& controller = f.Root("Roofs").AddComponent<RoofVisibleController>();
    controller.camera = &camera;
    controller.cameraSizeToEnable = 10;
    controller.BakeRoofs();
    ASSERT_EQ(controller.roofHandlers.size(), 1u);
    struct Case {
        float size;
        bool shown;
    };
    // The comparison is strict: exactly 10 still hides the roof. The last case checks that a
    // visible roof is hidden again.
    for (const Case& c : {Case{10, false}, Case{10.01f, true}, Case{4, false}}) {
        camera.SetOrthographicSize(c.size);
        f.Frame();
        EXPECT_TRUE(roofObject.ActiveSelf());
        EXPECT_EQ(renderer.Enabled(), c.shown) << c.size;
    }
}

// Creation stays unfinished until the test resolves pending, which lets a test act while a board
// is being made. Closing only records the id, whether or not such a board exists.
class FakeBoardViewFactory final : public IBoardViewFactory {
public:
    eng::async::Task<IBoardView*> CreateBoardView(std::string boardId, eng::Vector3 position) override {
        created.push_back(boardId);
        positions.push_back(position);
        // Each call gets a fresh source, so only the latest creation can be resolved through this
        // field.
        pending = eng::async::TaskCompletionSource<IBoardView*>();
        return pending.GetTask();
    }
    void CloseBoardView(const std::string& boardId) override { closed.push_back(boardId); }

    std::vector<std::string> created;
    std::vector<eng::Vector3> positions;
    std::vector<std::string> closed;
    eng::async::TaskCompletionSource<IBoardView*> pending;
};

// Hands out its own contexts by reference, so the handler looks up the same entities SetUp
// creates. The type is written in full because inside the class the plain name means the method.
class EcsStub final : public IEcsContext {
public:
    ::game::Contexts& Contexts() override { return contexts; }
    ::game::Contexts contexts;
};

class MergeBoardCreateHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildingEntity& saw = *ecs->contexts.building.CreateEntity();
        saw.Add<KeyComponent>("saw");
        saw.Add<BoardKeyComponent>("saw-board");
        // Has a key but no board key, unlike the saw.
        ecs->contexts.building.CreateEntity()->Add<KeyComponent>("fireplace");
        handler.Construct(factory, ecs);
    }

    eng::test::SceneFixture f;
    std::shared_ptr<FakeBoardViewFactory> factory = std::make_shared<FakeBoardViewFactory>();
    std::shared_ptr<EcsStub> ecs = std::make_shared<EcsStub>();
    MergeBoardCreateHandler& handler = f.Root("Boards").AddComponent<MergeBoardCreateHandler>();
    IBoardView* view = reinterpret_cast<IBoardView*>(&handler); // a stand-in address, never used
};

TEST_F(MergeBoardCreateHandlerTest, OpensTheBuildingsBoardFarAwayAndClosesIt) {
    handler.OpenBoard("saw");
    ASSERT_EQ(factory->created, (std::vector<std::string>{"saw-board"}));
    EXPECT_EQ(factory->positions[0], (eng::Vector3{999, 999, 999}));
    // No frame runs before the next check: the handler publishes the view within this call.
    factory->pending.TrySetResult(view);
    EXPECT_EQ(handler.OpenedView().Value(), view);
    handler.Close();
    EXPECT_EQ(factory->closed, (std::vector<std::string>{"saw-board"}));
    EXPECT_EQ(handler.OpenedView().Value(), nullptr);
    EXPECT_TRUE(handler.LastBoardId().empty());
}

TEST_F(MergeBoardCreateHandlerTest, ABuildingWithoutABoardOpensNothingAndClosesTheOpenOne) {
    handler.OpenBoard("saw");
    factory->pending.TrySetResult(view);
    // The fireplace exists without a board, while no entity has the key "nowhere". Both must end
    // the same way.
    for (const char* key : {"fireplace", "nowhere"}) {
        handler.OpenBoard(key);
        EXPECT_EQ(factory->created.size(), 1u) << key;
        EXPECT_TRUE(handler.LastBoardId().empty()) << key;
    }
    // One entry only: the first pass closes the saw's board, and the second finds nothing left to
    // close.
    EXPECT_EQ(factory->closed, (std::vector<std::string>{"saw-board"}));
}

TEST_F(MergeBoardCreateHandlerTest, ABoardClosedWhileItIsMadeIsClosedOnceItExists) {
    handler.OpenBoard("saw");
    handler.Close();
    // The factory had nothing open to close yet: the board goes as soon as it is there.
    factory->pending.TrySetResult(view);
    // The first entry comes from Close itself, the second from the view arriving after its board
    // was given up. That late view must not be published as the opened one.
    EXPECT_EQ(factory->closed, (std::vector<std::string>{"saw-board", "saw-board"}));
    EXPECT_EQ(handler.OpenedView().Value(), nullptr);
}

} // namespace
