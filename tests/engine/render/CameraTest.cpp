/*
 * Checks how a camera maps points between the viewport, the screen and the world, and which
 * overlays its stack keeps. Viewport coordinates run from 0 to 1 across the view, screen
 * coordinates are the same scaled to pixels, and z in both is the depth in front of the camera.
 * Cameras draw to a 400 by 200 texture, so the aspect is 2 and the expected numbers don't depend
 * on the real screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "tests/support/SceneTestUtil.h"

namespace {

using eng::Camera;
using eng::Quaternion;
using eng::Vector3;

// Compares by component with an absolute tolerance. Callers loosen it for screen points, whose
// values run to hundreds of pixels and carry larger float errors.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

struct CameraCase {
    const char* name;
    bool orthographic;
    Vector3 position;
    Quaternion rotation;
};

class CameraTest : public ::testing::Test {
protected:
    // Adds a new root object on each call, so a test can hold several cameras at once. Size, field
    // of view and near plane keep their defaults unless the test sets them.
    Camera& MakeCamera(const CameraCase& c) {
        eng::GameObject& object = f.Root(c.name);
        object.transform().SetPosition(c.position);
        object.transform().SetRotation(c.rotation);
        auto& camera = object.AddComponent<Camera>();
        camera.SetOrthographic(c.orthographic);
        camera.SetTargetTexture(eng::RenderTexture::Create(400, 200));
        return camera;
    }

    eng::test::SceneFixture f;
};

TEST_F(CameraTest, ViewportWorldAndScreenConversionsRoundTrip) {
    const CameraCase cases[] = {
        {"ortho", true, {0, 0, -10}, Quaternion::Identity()},
        {"orthoTurned", true, {3, -2, 5}, Quaternion::Euler(20, 35, 10)},
        {"perspective", false, {0, 0, -10}, Quaternion::Identity()},
        {"perspectiveTurned", false, {-4, 7, 1}, Quaternion::Euler(-15, 120, 5)},
    };
    // Centre, two opposite corners and an uneven point, at different depths. Depths stay above 0,
    // because in perspective the whole view shrinks to one point at the camera and couldn't be
    // mapped back.
    const Vector3 viewports[] = {{0.5f, 0.5f, 10}, {0, 0, 2}, {1, 1, 7}, {0.25f, 0.8f, 30}};
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.name);
        Camera& camera = MakeCamera(c);
        for (const Vector3& vp : viewports) {
            const Vector3 world = camera.ViewportToWorldPoint(vp);
            ExpectNear(camera.WorldToViewportPoint(world), vp);
            const Vector3 screen = camera.WorldToScreenPoint(world);
            // {0.25, 0.8, 30} becomes {100, 160, 30}: x and y scale with the texture, y is not
            // flipped, and the depth passes through unchanged.
            ExpectNear(screen, {vp.x * 400, vp.y * 200, vp.z}, 1e-2f);
            ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-2f);
            ExpectNear(camera.ScreenToViewportPoint(screen), vp);
        }
    }
}

TEST_F(CameraTest, OrthographicViewSpansSizeTimesAspect) {
    Camera& camera = MakeCamera({"ortho", true, {1, 2, -10}, Quaternion::Identity()});
    camera.SetOrthographicSize(3);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    // Half height 3, half width 6, around the camera's position; depth is along +z.
    ExpectNear(camera.ViewportToWorldPoint({1, 1, 10}), {7, 5, 0});
    // x = 1-6, y = 2-3 and z = -10+4. The depth moves z alone, as the view doesn't widen.
    ExpectNear(camera.ViewportToWorldPoint({0, 0, 4}), {-5, -1, -6});
    ExpectNear(camera.WorldToViewportPoint({1, 2, 0}), {0.5f, 0.5f, 10});
}

TEST_F(CameraTest, PerspectiveViewWidensWithDistance) {
    Camera& camera = MakeCamera({"persp", false, {0, 0, 0}, Quaternion::Identity()});
    camera.SetFieldOfView(90);
    // tan(45°) = 1: at distance d the top edge is d above the axis.
    ExpectNear(camera.ViewportToWorldPoint({0.5f, 1, 5}), {0, 5, 5});
    // The angle is the vertical one, so the right edge is aspect times further out: 2*tan(45°)*2 =
    // 4.
    ExpectNear(camera.ViewportToWorldPoint({1, 0.5f, 2}), {4, 0, 2});
}

TEST_F(CameraTest, ViewportPointToRayPassesThroughTheViewportPointAtEveryDepth) {
    for (const bool ortho : {true, false}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera& camera = MakeCamera({"c", ortho, {2, 1, -8}, Quaternion::Euler(10, -25, 0)});
        const eng::Ray ray = camera.ViewportPointToRay(eng::Vector2{0.3f, 0.7f});
        EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
        // The ray starts on the near plane.
        EXPECT_NEAR(camera.WorldToViewportPoint(ray.origin).z, camera.NearClipPlane(), 1e-3f);
        // These are distances along the ray, not depths. Off the axis in perspective the depth is
        // smaller, so just x and y are compared.
        for (const float distance : {1.0f, 5.0f, 40.0f}) {
            const Vector3 vp = camera.WorldToViewportPoint(ray.GetPoint(distance));
            EXPECT_NEAR(vp.x, 0.3f, 1e-3f);
            EXPECT_NEAR(vp.y, 0.7f, 1e-3f);
        }
        // Orthographic rays are parallel to the view, whichever viewport point they pass through.
        if (ortho) ExpectNear(ray.direction, camera.transform().Rotation().Rotate(Vector3::Forward()));
    }
}

TEST_F(CameraTest, ScreenSizeIsTheTargetTextureOrTheScreen) {
    Camera& camera = MakeCamera({"c", true, {}, Quaternion::Identity()});
    EXPECT_EQ(camera.PixelWidth(), 400);
    EXPECT_EQ(camera.PixelHeight(), 200);
    // Without a texture the size follows the screen.
    camera.SetTargetTexture(nullptr);
    EXPECT_EQ(camera.PixelWidth(), eng::Screen::Width());
    EXPECT_EQ(camera.PixelHeight(), eng::Screen::Height());
}

TEST_F(CameraTest, StackKeepsEachOverlayOnceAndDropsDestroyedOnes) {
    Camera& base = MakeCamera({"base", true, {}, Quaternion::Identity()});
    Camera& overlay = MakeCamera({"overlay", true, {}, Quaternion::Identity()});
    Camera& gone = MakeCamera({"gone", true, {}, Quaternion::Identity()});
    base.AddToStack(overlay);
    // Adding the same overlay again, or the camera to itself, must leave the stack as it was.
    base.AddToStack(overlay);
    base.AddToStack(base);
    base.AddToStack(gone);
    eng::Destroy(&gone.gameObject());
    // The stack is read after a frame has run, once the destroyed object is gone.
    f.Frame();
    EXPECT_EQ(base.Stack(), std::vector<Camera*>{&overlay});
}

} // namespace
