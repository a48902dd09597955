// The camera rig: the brain gives the real camera the pose and lens of the live virtual camera.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "tests/support/SceneTestUtil.h"

namespace {

class VirtualCameraTest : public ::testing::Test {
protected:
    eng::VirtualCamera& Virtual(const char* name, int priority, eng::Vector3 at, float size) {
        eng::GameObject& object = f.Root(name);
        object.transform().SetPosition(at);
        auto& camera = object.AddComponent<eng::VirtualCamera>();
        camera.SetPriority(priority);
        camera.SetOrthographicSize(size);
        return camera;
    }

    eng::test::SceneFixture f;
    eng::GameObject& realObject = f.Root("Real");
    eng::Camera& real = realObject.AddComponent<eng::Camera>();
    eng::CameraBrain& brain = realObject.AddComponent<eng::CameraBrain>();
};

TEST_F(VirtualCameraTest, TheHighestPriorityDrivesTheRealCamera) {
    eng::VirtualCamera& world = Virtual("World", 100, {1, 2, -10}, 8);
    eng::VirtualCamera& context = Virtual("Context", 0, {5, 5, -10}, 3);
    brain.ManualUpdate();
    EXPECT_EQ(brain.ActiveVirtualCamera(), &world);
    EXPECT_EQ(realObject.transform().Position(), (eng::Vector3{1, 2, -10}));
    EXPECT_TRUE(real.Orthographic());
    EXPECT_FLOAT_EQ(real.OrthographicSize(), 8);

    context.SetPriority(100);
    world.SetPriority(0);
    brain.ManualUpdate();
    EXPECT_EQ(realObject.transform().Position(), (eng::Vector3{5, 5, -10}));
    EXPECT_FLOAT_EQ(real.OrthographicSize(), 3);
    // A disabled virtual camera is not live, whatever its priority.
    context.SetEnabled(false);
    brain.ManualUpdate();
    EXPECT_EQ(brain.ActiveVirtualCamera(), &world);
}

TEST_F(VirtualCameraTest, AFollowingCameraStandsBehindItsTargetWithTheTargetAtItsScreenY) {
    eng::VirtualCamera& camera = Virtual("Context", 10, {0, 0, 0}, 4);
    eng::GameObject& target = f.Root("Target");
    target.transform().SetPosition({3, 7, 0});
    camera.SetFollow(&target);
    camera.SetFollowDistance(10);
    struct Case {
        bool framing;
        float screenY;
        float expectedY;
    };
    // ScreenY 0.25 (a quarter from the top): the view's centre 0.5 x 2 x 4 = 2 units below it.
    for (const Case& c : {Case{false, 0.25f, 7}, Case{true, 0.5f, 7}, Case{true, 0.25f, 5}}) {
        camera.SetHasFraming(c.framing);
        camera.SetScreenY(c.screenY);
        brain.ManualUpdate();
        const eng::Vector3 at = realObject.transform().Position();
        EXPECT_NEAR(at.x, 3, 1e-4f);
        EXPECT_NEAR(at.y, c.expectedY, 1e-4f);
        EXPECT_NEAR(at.z, -10, 1e-4f);
    }
    // The virtual camera itself moved with its target; when the target goes it stays there.
    EXPECT_NEAR(camera.transform().Position().y, 5, 1e-4f);
    eng::Destroy(&target);
    f.Frame();
    brain.ManualUpdate();
    EXPECT_NEAR(realObject.transform().Position().y, 5, 1e-4f);
}

} // namespace
