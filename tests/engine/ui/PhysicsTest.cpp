#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Physics.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/UiTestUtil.h"

namespace {

using eng::BoxCollider;
using eng::GameObject;
using eng::Physics;
using eng::Ray;
using eng::RaycastHit;
using eng::Vector2;
using eng::Vector3;

class PhysicsTest : public ::testing::Test {
protected:
    BoxCollider& Box(std::string name, Vector3 position, Vector3 size = {1, 1, 1}) {
        GameObject& object = f.Root(std::move(name));
        object.transform().SetPosition(position);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        return box;
    }
    [[nodiscard]] static std::string Hit(const Ray& ray, float max = Physics::Infinity,
                                         int mask = eng::LayerMask::DefaultRaycastLayers) {
        RaycastHit hit;
        return Physics::Raycast(ray, hit, max, mask) ? hit.gameObject()->Name() : "nothing";
    }

    eng::test::SceneFixture f;
};

TEST_F(PhysicsTest, NearestBoxOnAnAllowedLayerWithinRangeIsHit) {
    Box("far", {0, 0, 10});
    BoxCollider& near = Box("near", {0, 0, 5});
    const Ray ray = Ray::Make({0, 0, 0}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider, &near);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-5f);
    EXPECT_EQ(hit.normal, (Vector3{0, 0, -1}));

    EXPECT_EQ(Hit(ray, 4), "nothing");
    eng::LayerMask::Define(9, "Cells");
    eng::SetLayer(near.gameObject(), 9);
    const int cells = eng::LayerMask::GetMask({"Cells"});
    EXPECT_EQ(Hit(ray, Physics::Infinity, ~cells), "far");
    EXPECT_EQ(Hit(ray, Physics::Infinity, cells), "near");
    eng::SetLayer(near.gameObject(), eng::LayerMask::IgnoreRaycast);
    EXPECT_EQ(Hit(ray), "far");
    near.gameObject().transform().SetPosition({0, 0, 50});
    near.SetEnabled(false);
    Box("inside", {0, 0, 0}, {2, 2, 2}); // a ray that starts inside a box does not hit it
    EXPECT_EQ(Hit(ray), "far");
}

TEST_F(PhysicsTest, BoxesTurnAndScaleWithTheirObject) {
    BoxCollider& box = Box("board", {10, 0, 0});
    box.SetCenter({0, 1, 0});
    box.gameObject().transform().SetRotation(eng::Quaternion::Euler(0, 0, 45));
    box.gameObject().transform().SetLocalScale({4, 4, 1});
    // The centre sits at (10, 0, 0) + rotated (0, 4, 0): about (7.17, 2.83); a ray along z through
    // it hits the face at z = -0.5.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray::Make({7.17f, 2.83f, -5}, {0, 0, 1}), hit));
    EXPECT_NEAR(hit.point.z, -0.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
    // Local (0.4, 0.6), near a corner of the box: scaled, turned and moved.
    EXPECT_EQ(Hit(Ray::Make({9.434f, 2.828f, -5}, {0, 0, 1})), "board");
    EXPECT_EQ(Hit(Ray::Make({10, 0, -5}, {0, 0, 1})), "nothing"); // the object's origin is outside its box
    EXPECT_EQ(Hit(Ray::Make({12, -2, -5}, {0, 0, 1})), "nothing");
}

// The board's touch path: the interface image that shows the board camera's render texture turns
// a screen point into the camera's viewport, and a ray from there finds the cell.
class BoardInput : public eng::Component, public eng::IPointerClickHandler {
public:
    BoardInput(eng::Camera& camera, std::string& hitCell) : _camera(&camera), _hitCell(&hitCell) {}

    void OnPointerClick(eng::PointerEventData& data) override {
        const auto& rt = gameObject().GetOrAddComponent<eng::RectTransform>();
        Vector2 local;
        if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, data.position,
                                                                           data.pressEventCamera(), local))
            return;
        const eng::Rect r = rt.GetRect();
        const Vector2 viewport{(local.x - r.x) / r.width, (local.y - r.y) / r.height};
        RaycastHit hit;
        *_hitCell = Physics::Raycast(_camera->ViewportPointToRay(viewport), hit, 100)
                        ? hit.gameObject()->Name()
                        : "none";
    }

private:
    eng::Camera* _camera;
    std::string* _hitCell;
};

TEST_F(PhysicsTest, TouchThroughARenderTextureHitsTheCellUnderIt) {
    eng::test::ScopedScreen screen(800, 600);
    auto& events = f.Root("EventSystem").AddComponent<eng::EventSystem>();
    // A 2 x 2 board of unit cells far from everything else, seen by its own camera.
    GameObject& cameraObject = f.Root("BoardCamera");
    cameraObject.transform().SetPosition({100, 0, -10});
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(1);
    camera.SetTargetTexture(eng::RenderTexture::Create(256, 256));
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            Box("cell" + std::to_string(column + row * 2),
                {99.5f + static_cast<float>(column), -0.5f + static_cast<float>(row), 0});
    // The image showing the board covers screen pixels 300..500 x 200..400.
    GameObject& canvas = f.Root("Canvas");
    eng::test::MakeOverlayCanvas(canvas);
    GameObject& image = canvas.CreateChild("BoardImage");
    eng::test::PlaceRect(image, {300, 200, 200, 200});
    image.AddComponent<eng::RawImage>().SetTexture(camera.TargetTexture());
    std::string hitCell;
    image.AddComponent<BoardInput>(camera, hitCell);

    struct Case {
        Vector2 screen;
        const char* cell;
    };
    const Case cases[] = {
        {{350, 250}, "cell0"}, {{450, 250}, "cell1"}, {{350, 350}, "cell2"}, {{499, 399}, "cell3"}};
    for (const Case& c : cases) {
        hitCell.clear();
        eng::test::TapAt(events, c.screen);
        EXPECT_EQ(hitCell, c.cell) << c.screen.x << "," << c.screen.y;
    }
    hitCell.clear();
    eng::test::TapAt(events, {600, 300}); // beside the image: the board hears nothing
    EXPECT_EQ(hitCell, "");
}

} // namespace
