// The world camera brought to a building just built or raised: the least move that takes the
// building out from under the HUD, within the drag range, only once the settlement has loaded.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ecs/save/LocationSaveHandler.h"
#include "game/location/camera/BuildingCameraFraming.h"
#include "game/location/camera/WorldCameraDrag.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// The orthographic size of 960 is half the screen height, so one world unit is one pixel. Centred
// on (540, 960), the camera sees y from 0 to 1920, and the clear band runs from 192 to 1536.
class BuildingCameraFramingTest : public ::testing::Test {
protected:
    BuildingCameraFramingTest() {
        eng::Screen::SetSize(1080, 1920);
        eng::GameObject& lens = f.Root("WorldCamera");
        lens.transform().SetPosition({540, 960, -100});
        camera = &lens.AddComponent<eng::VirtualCamera>();
        camera->SetOrthographicSize(960);
        framing = &f.Root("Framing").AddComponent<BuildingCameraFraming>();
        framing->camera = camera;
        framing->topShare = 0.2f;    // the band's top at 1536
        framing->bottomShare = 0.1f; // its bottom at 192
        framing->Construct(save);
    }
    [[nodiscard]] eng::Vector3 Camera() const { return camera->transform().Position(); }

    eng::test::SceneFixture f;
    std::shared_ptr<LocationSaveHandler> save = std::make_shared<LocationSaveHandler>();
    // Both pointers are borrowed: the components belong to objects of the scene f.
    eng::VirtualCamera* camera = nullptr;
    BuildingCameraFraming* framing = nullptr;
};

TEST_F(BuildingCameraFramingTest, TheCameraMovesTheLeastThatTakesTheBuildingOutFromUnderTheHud) {
    struct Case {
        const char* name;
        eng::Rect building;
        float y;
    };
    // A top edge at 1400 + 200 = 1600 is 64 above the band, so the camera rises to 1024. A bottom
    // edge at 100 is 92 below it, so the camera drops to 868. The tall building spans 100 to 1600
    // and cannot fit in 1344 units, so its bottom edge decides.
    for (const Case& c : {Case{"under the top bar", {400, 1400, 200, 200}, 1024},
                          Case{"in the clear band", {400, 800, 200, 200}, 960},
                          Case{"under the bottom edge", {400, 100, 200, 200}, 868},
                          Case{"taller than the band: its foot in", {400, 100, 200, 1500}, 868}}) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(framing->FramedPosition(c.building).y, c.y);
        EXPECT_FLOAT_EQ(framing->FramedPosition(c.building).x, 540);
    }
    // Within the drag range only.
    WorldCameraDragController& drag = f.Root("Drag").AddComponent<WorldCameraDragController>();
    // The bounds allow y from 900 to 1000, so the 1024 wanted in the first case above is cut to
    // 1000.
    drag.bounds = {420, 900, 240, 100};
    framing->drag = &drag;
    EXPECT_FLOAT_EQ(framing->FramedPosition({400, 1400, 200, 200}).y, 1000);
}

TEST_F(BuildingCameraFramingTest, NothingMovesBeforeTheSettlementHasLoadedThenTheCameraGlidesThere) {
    eng::GameObject& building = f.Root("Building");
    auto& rect = building.AddComponent<eng::RectTransform>();
    rect.SetSizeDelta({200, 200});
    building.transform().SetPosition({500, 1500, 0});
    // The building already reaches above the band here, so only the missing load flag keeps the
    // camera still.
    framing->Frame(rect);
    f.Frames(60);
    EXPECT_FLOAT_EQ(Camera().y, 960) << "the load's levels are no news";

    save->WasLoaded().SetValue(true);
    framing->Frame(rect);
    f.Frames(60);
    // The rect is centred on y 1500 and 200 high, so its top is at 1600. The camera glides over
    // several frames, hence the tolerance.
    EXPECT_NEAR(Camera().y, 960 + (1600 - 1536), 1e-3);
    // Framing must keep the camera's depth, not take the building's z of 0.
    EXPECT_FLOAT_EQ(Camera().z, -100);
}

} // namespace
