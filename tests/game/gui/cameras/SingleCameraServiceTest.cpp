/*
 * Checks the list of cameras of which the newest alone is switched on, and two geometry helpers
 * for cameras. Putting a camera in turns the previous one off, and removing the newest turns the
 * one before it on again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Camera.h"
#include "game/gui/cameras/CameraExtensions.h"
#include "game/gui/cameras/CameraProvider.h"
#include "game/gui/cameras/SingleCameraService.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// The scene owns the camera and the provider only points at it, so the fixture must outlive the
// provider.
std::shared_ptr<ICameraProvider> Provider(eng::test::SceneFixture& s, const char* name) {
    return std::make_shared<UICamera>(&s.Root(name).AddComponent<eng::Camera>());
}

bool On(const std::shared_ptr<ICameraProvider>& p) { return p->Camera()->Enabled(); }

} // namespace

TEST(SingleCameraServiceTest, OnlyTheNewestCameraIsOnAndRemovingItHandsThePictureBack) {
    eng::test::SceneFixture s;
    SingleCameraService service;
    const auto a = Provider(s, "A");
    const auto b = Provider(s, "B");
    service.PutCamera(a);
    service.PutCamera(b);
    EXPECT_FALSE(On(a));
    EXPECT_TRUE(On(b));
    service.RemoveCamera(b.get());
    EXPECT_TRUE(On(a));
    service.RemoveCamera(a.get());
    EXPECT_EQ(service.Count(), 0u);
    service.RemoveCamera(a.get()); // not in the list: nothing
    // The last camera stays on after its removal, as there is no other to take over the picture.
    EXPECT_TRUE(On(a));
}

TEST(SingleCameraServiceTest, RemovingAnOlderCameraLeavesTheNewestOn) {
    eng::test::SceneFixture s;
    SingleCameraService service;
    const auto a = Provider(s, "A");
    const auto b = Provider(s, "B");
    service.PutCamera(a);
    service.PutCamera(b);
    // Removing an older camera must not touch the picture, as the newest is still in the list.
    service.RemoveCamera(a.get());
    EXPECT_TRUE(On(b));
    EXPECT_FALSE(On(a));
    EXPECT_EQ(service.Count(), 1u);
}

TEST(CameraExtensionsTest, WorldToWorldThroughOneCameraIsTheSamePointAndAParallelRayMissesThePlane) {
    eng::test::SceneFixture s;
    auto& camera = s.Root("Camera").AddComponent<eng::Camera>();
    camera.transform().SetPosition({1, 2, -10});
    const eng::Vector3 world{3, 1, 5};
    const eng::Vector3 back = CameraExtensions::WorldToWorld(camera, camera, world);
    // The tolerance allows for float rounding on the way through the camera and back.
    EXPECT_NEAR(back.x, world.x, 1e-3);
    EXPECT_NEAR(back.y, world.y, 1e-3);
    EXPECT_NEAR(back.z, world.z, 1e-3);

    // Starting at 5 shows that a miss resets the distance to 0 and does not leave the old value.
    float distance = 5;
    // This ray lies in the plane itself, but being at right angles to the normal it counts as a
    // miss.
    const eng::Ray along = eng::Ray::Make({0, 0, 0}, {1, 0, 0});
    EXPECT_FALSE(CameraExtensions::RaycastPlane(along, {0, 0, 1}, {0, 0, 0}, distance));
    EXPECT_FLOAT_EQ(distance, 0);
    const eng::Ray towards = eng::Ray::Make({0, 0, -4}, {0, 0, 1});
    EXPECT_TRUE(CameraExtensions::RaycastPlane(towards, {0, 0, 1}, {0, 0, 0}, distance));
    EXPECT_FLOAT_EQ(distance, 4);
}
