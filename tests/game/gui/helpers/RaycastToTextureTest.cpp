/*
 * Sends taps and drags to a UI image that shows a camera's render texture and checks which of them
 * arrive at an object seen by that camera. The fixture connects camera, image and forwarder; the
 * recorder on the box writes what reaches it into the journal, and the tests compare the journal,
 * order included. gtest builds a new fixture for each test, so the journal starts empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "game/gui/helpers/RaycastToTexture.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/UiTestUtil.h"

using namespace game;

namespace {

// A camera that renders a 2 x 2 box at the centre of its 10 x 10 view into a texture, and an image
// of 400 x 400 screen pixels showing that texture, at (100, 100).
class RaycastToTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::SceneManager::BuildScope build(f.scenes);
        events = &f.Root("EventSystem").AddComponent<eng::EventSystem>();
        eng::GameObject& cameraObject = f.Root("BoardCamera");
        cameraObject.transform().SetPosition({0, 0, -10});
        auto& camera = cameraObject.AddComponent<eng::Camera>();
        camera.SetOrthographic(true);
        // The size is half the view height, so 5 gives 10 units; the square texture makes the view
        // 10 units wide too.
        camera.SetOrthographicSize(5);
        camera.SetTargetTexture(eng::RenderTexture::Create(512, 512));
        eng::GameObject& box = f.Root("Board");
        box.AddComponent<eng::BoxCollider>().SetSize({2, 2, 1});
        box.AddComponent<eng::test::PointerRecorder>(journal, "board");

        eng::GameObject& canvas = f.Root("Canvas");
        eng::test::MakeOverlayCanvas(canvas);
        eng::GameObject& imageObject = canvas.CreateChild("BoardImage");
        eng::test::PlaceRect(imageObject, {100, 100, 400, 400});
        imageObject.AddComponent<eng::RawImage>().SetTexture(camera.TargetTexture());
        auto& forwarder = imageObject.AddComponent<RaycastToTexture>();
        forwarder.secondaryCamera = &camera;
        f.Frame();
    }

    eng::test::SceneFixture f;
    eng::EventSystem* events = nullptr;
    std::vector<std::string> journal;
};

} // namespace

TEST_F(RaycastToTextureTest, ATouchOverTheObjectReachesIt) {
    eng::test::TapAt(*events, {300, 300});
    EXPECT_EQ(journal, (std::vector<std::string>{"board:down", "board:up", "board:click"}));
}

TEST_F(RaycastToTextureTest, ATouchOverAnEmptyPartOfTheTextureReachesNothing) {
    // 20 / 400 = 0.05 along one axis and 380 / 400 = 0.95 along the other: 4.5 units off the
    // centre both ways, while the box ends at 1.
    eng::test::TapAt(*events, {120, 480});
    EXPECT_TRUE(journal.empty());
}

TEST_F(RaycastToTextureTest, DragsAreForwardedToo) {
    events->PointerDown(0, {300, 300});
    // 20 of 400 pixels are 0.5 of the view's 10 units, so the pointer is still on the box at
    // release and a click is expected as well.
    events->PointerMove(0, {320, 300});
    events->PointerUp(0, {320, 300});
    EXPECT_EQ(journal, (std::vector<std::string>{"board:down", "board:beginDrag", "board:drag", "board:up",
                                                 "board:click", "board:endDrag"}));
}
