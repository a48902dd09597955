// The location's cameras and interface contexts on the real scenes and content, driven by taps,
// drags and the UI input bus as a player and the game's other parts drive them.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/RectTransform.h"
#include "game/board/instructions/IBoardView.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/contracts/GuiEventBusConstants.h"
#include "game/foundation/contracts/PopupData.h"
#include "game/foundation/events/IEventBusesProvider.h"
#include "game/foundation/events/UiInputBus.h"
#include "game/foundation/features/IAvailableFeaturesService.h"
#include "game/location/camera/CameraStateController.h"
#include "game/location/camera/MergeBoardCreateHandler.h"
#include "game/location/camera/RoofHandler.h"
#include "game/location/interface/ILocationInterfaceContextHandler.h"
#include "game/location/interface/InterfaceStates.h"
#include "game/scenes/LocationCameras.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UiTestUtil.h"

using namespace game;

namespace {

// These keys name the buildings in the entity context, in the bus commands and in the open
// context's ContextKey, so one constant serves to open a building and to check what is open.
const std::string Fireplace = "b4c47907-5bbb-4234-a2b1-dd31cef16b5f-[fireplace]";
const std::string Sawmill = "2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]";
const std::string Kitchen = "b736c0cb-62cd-4b61-b689-004b4c496277-[kitchen]";
const std::string SawmillBoard = "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd";
// Where the layout puts the sawmill, and an empty spot of ground, on the game screen.
const eng::Vector2 SawmillPoint{220, 680};
// Both points hold only for a 1080 by 1920 screen with the camera where it starts. Once the map is
// panned, the same pixel shows another piece of ground.
const eng::Vector2 GroundPoint{540, 300};

class LocationCamerasTest : public ::testing::Test {
protected:
    // Brings each test to the same start: on the map, nothing open, with the sawmill built. A
    // failed assertion here stops the test body from running, so the members are used there
    // without further checks.
    void SetUp() override {
        location = f.StartOnLocation();
        ASSERT_NE(location, nullptr);
        // Past the tutorials the main screen's quest panel and expedition button show, over the
        // points the taps below use; these runs leave them off.
        for (FeatureType shown : {FeatureType::QuestHelper, FeatureType::Expedition_MainScreen})
            location->Resolve<IAvailableFeaturesService>()->AffectAvailable(shown, false);
        // A building that is not visible cannot be opened, as the kitchen shows in the command
        // test, so the sawmill is made visible before any tap on it.
        GetEntityWithKey(location->Resolve<IEcsContext>()->Contexts().building, Sawmill)->Set<Visible>(true);
        f.Frames(2);
        eng::GameObject* states = eng::InputReplay::FindByPath("LocationCameras/CameraStates");
        ASSERT_NE(states, nullptr);
        cameraState = states->GetComponent<CameraStateController>();
        boards = states->GetComponent<MergeBoardCreateHandler>();
        world =
            eng::InputReplay::FindByPath("LocationCameras/WorldCamera")->GetComponent<eng::VirtualCamera>();
        building = eng::InputReplay::FindByPath("LocationCameras/BuildingCamera")
                       ->GetComponent<eng::VirtualCamera>();
        interface = location->Resolve<ILocationInterfaceContextHandler>();
    }

    // Sends both halves of the tap at once and runs no frame, so the caller must run some before
    // looking at cameras or panels. The assertion leaves only this helper, not the test that
    // called it.
    static void Tap(eng::Vector2 at) {
        eng::EventSystem* events = eng::EventSystem::Current();
        ASSERT_NE(events, nullptr);
        events->PointerDown(0, at);
        events->PointerUp(0, at);
    }
    // A frame follows each of the three events so that the press, the move and the release are
    // each seen on their own. The whole distance is covered in a single move.
    void Drag(eng::Vector2 from, eng::Vector2 to) {
        eng::EventSystem* events = eng::EventSystem::Current();
        ASSERT_NE(events, nullptr);
        events->PointerDown(0, from);
        f.Frames(1);
        events->PointerMove(0, to);
        f.Frames(1);
        events->PointerUp(0, to);
        f.Frames(1);
    }
    // An empty string means that the latest interface state is not a building's, which the tests
    // read as being back on the map.
    [[nodiscard]] std::string OpenBuilding() const {
        const auto* top = dynamic_cast<const BuildingInterfaceContext*>(interface->LastState());
        return top ? top->ContextKey : "";
    }
    // Announces a popup on the bus without showing one. The key tells whether it is showing or
    // hidden, and the pointer tells which popup is meant.
    void Popup(const char* key, IPopup* popup) {
        location->Resolve<IEventBusesProvider>()
            ->GetWritable(GuiEventBusConstants::Popups::Key)
            .Send(key, std::make_shared<PopupData>(popup));
    }

    // Declared before the fixture, so the screen has its size when the game is built and is let go
    // only after the game is gone. Swapping the two would start the location on another size.
    eng::test::ScopedScreen screen{1080, 1920};
    test::GameFixture f;
    eng::di::Container* location = nullptr;
    CameraStateController* cameraState = nullptr;
    MergeBoardCreateHandler* boards = nullptr;
    eng::VirtualCamera* world = nullptr;
    eng::VirtualCamera* building = nullptr;
    std::shared_ptr<ILocationInterfaceContextHandler> interface;
};

TEST_F(LocationCamerasTest, ATapOpensTheSawmillOnItsBoardAndASecondTapReturnsToTheMap) {
    ASSERT_NE(dynamic_cast<DragMapInterfaceState*>(interface->LastState()), nullptr);
    EXPECT_EQ(cameraState->CurrentState().Value(), CameraState::World);
    // The two cameras trade priorities, 100 for the one in use and 0 for the other. Checking both
    // catches a switch that raises one and forgets to lower the other.
    EXPECT_EQ(world->Priority(), 100);
    EXPECT_EQ(building->Priority(), 0);
    eng::GameObject* roof = eng::InputReplay::FindByPath("LocationBuildings/Building Sawmill/Built/Roof");
    ASSERT_NE(roof, nullptr);
    // The renderer is kept for the check after the zoom, where the same roof must be switched off
    // so that the inside of the building shows.
    auto* roofImage = roof->GetComponent<RoofHandler>()->_meshRenderer.Get();
    EXPECT_TRUE(roofImage->Enabled());
    // The fire burns in the open: no snow roof covers it on the map.
    ASSERT_NE(eng::InputReplay::FindByPath("LocationBuildings/Building Fireplace/Built"), nullptr);
    EXPECT_EQ(eng::InputReplay::FindByPath("LocationBuildings/Building Fireplace/Built/Roof"), nullptr);

    Tap(SawmillPoint);
    // The building's place on the screen is worked out further down from the camera as it stands
    // then, so the change of view gets time to finish.
    f.Frames(30);
    EXPECT_EQ(OpenBuilding(), Sawmill);
    EXPECT_EQ(cameraState->CurrentState().Value(), CameraState::Build);
    EXPECT_EQ(world->Priority(), 0);
    EXPECT_EQ(building->Priority(), 100);
    EXPECT_EQ(boards->LastBoardId(), SawmillBoard);
    IBoardView* view = boards->OpenedView().Value();
    ASSERT_NE(view, nullptr);
    // The board is kept far from the map in world space, where the map's cameras do not look.
    EXPECT_EQ(view->ViewObject().transform().Position(), (eng::Vector3{999, 999, 999}));
    eng::GameObject* panel = eng::InputReplay::FindByPath("Planes/MergeTablePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_FALSE(roofImage->Enabled()); // zoomed in on the building

    // The sawmill now shows where the building camera frames it; a tap there closes it.
    eng::GameObject* sawmill = eng::InputReplay::FindByPath("LocationBuildings/Building Sawmill");
    // SawmillPoint no longer fits, since the building camera shows the sawmill elsewhere; the new
    // point is computed from the object itself.
    const std::optional<eng::Vector2> framed = eng::InputReplay::ScreenPointOf(*sawmill);
    ASSERT_TRUE(framed.has_value());
    // Screen y grows upwards, so the building must stand above 1344, which is 0.7 of 1920. Lower
    // down, the tap would land on the board.
    EXPECT_GT(framed->y, 1920 * 0.7f); // above the merge table's board
    Tap(*framed);
    f.Frames(5);
    EXPECT_EQ(OpenBuilding(), "");
    EXPECT_EQ(cameraState->CurrentState().Value(), CameraState::World);
    EXPECT_EQ(world->Priority(), 100);
    // The map comes back where the building was framed, within the map's edges.
    EXPECT_LT(world->transform().Position().x, 540);
    // The sawmill lies at x 220, left of the middle at 540, so the camera would have to go far
    // left to centre it. The map lets it go 120 at most, which leaves a range from 420 up to just
    // under 540.
    EXPECT_GE(world->transform().Position().x, 540 - 120);
    EXPECT_TRUE(boards->LastBoardId().empty());
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(LocationCamerasTest, TheBuildingCommandsOpenSwitchAndCloseAsTheOpenBuildingAllows) {
    // The steps are not independent: each starts with the building that the one before it left
    // open, so reordering them changes what is expected.
    struct Step {
        const char* command;
        std::string key;
        std::string open; // the building open after it
    };
    // A plain open works from the map, is ignored while another building is open, and closes the
    // building when it is the one already open, as the last step shows. The forced form switches
    // straight to another building and leaves one that is already open as it is. The kitchen is
    // refused even when forced, and the sawmill stays open.
    for (const Step& step :
         {Step{"open-building", Sawmill, Sawmill}, Step{"open-building", Fireplace, Sawmill},
          Step{"open-building-force", Kitchen, Sawmill}, // not built
          Step{"open-building-force", Fireplace, Fireplace},
          Step{"open-building-force", Fireplace, Fireplace}, Step{"close-building", "", ""},
          Step{"open-building-force", Sawmill, Sawmill}, Step{"open-building", Sawmill, ""}}) {
        UiInputBus::Send<std::string>(step.command, step.key);
        f.Frames(3);
        EXPECT_EQ(OpenBuilding(), step.open) << step.command << " " << step.key;
    }
    // The last step closed the sawmill with a plain open, so the camera must have followed it back
    // to the map.
    EXPECT_EQ(cameraState->CurrentState().Value(), CameraState::World);
}

TEST_F(LocationCamerasTest, DraggingTheGroundPansTheWorldCameraUnlessAPopupIsShown) {
    const eng::Vector3 start = world->transform().Position();
    // The pointer goes 100 left and 100 down, so the camera has to go 100 right and 100 up for the
    // ground to stay under the finger.
    Drag(GroundPoint, {GroundPoint.x - 100, GroundPoint.y - 100});
    // One world unit a pixel at this zoom: the ground follows the pointer.
    EXPECT_NEAR(world->transform().Position().x, start.x + 100, 1e-2f);
    EXPECT_NEAR(world->transform().Position().y, start.y + 100, 1e-2f);
    EXPECT_EQ(OpenBuilding(), ""); // a drag that ends on the ground opens nothing
    // The map stops at its edges; the camera starts as low as it goes, so the top row of buildings
    // stays below the HUD's quest card.
    Drag(GroundPoint, {GroundPoint.x, GroundPoint.y + 1000});
    // The camera stood at start.y + 100 and the drag asks for 1000 less, yet it ends at start.y
    // exactly, which is the lower edge.
    EXPECT_NEAR(world->transform().Position().y, start.y, 1e-2f);
    Drag(GroundPoint, {GroundPoint.x - 1000, GroundPoint.y});
    // Without an edge this would end at start.x + 1100, that is 100 from the first drag and 1000
    // from this one.
    EXPECT_LT(world->transform().Position().x, start.x + 200);
    Drag(GroundPoint, {GroundPoint.x + 1000, GroundPoint.y});
    // From near the right edge the drag asks for 1000 to the left, and the edge holds the camera
    // 120 left of the start.
    EXPECT_NEAR(world->transform().Position().x, start.x - 120, 1);

    // Only the addresses of these two are used, to tell one popup from the other. There is no
    // popup behind them, so nothing that receives the message may follow the pointer.
    int popupA = 0;
    int popupB = 0;
    const eng::Vector3 before = world->transform().Position();
    Popup(GuiEventBusConstants::Popups::Showing, reinterpret_cast<IPopup*>(&popupA));
    Popup(GuiEventBusConstants::Popups::Showing, reinterpret_cast<IPopup*>(&popupB));
    // Hiding one of two must not free the map: the second is still shown, so a simple on-off flag
    // would fail here.
    Popup(GuiEventBusConstants::Popups::Hidden, reinterpret_cast<IPopup*>(&popupA));
    // Chosen in a direction the map allows, as the same drag succeeds once both are hidden. The
    // camera standing still is therefore due to the popup and not to an edge.
    Drag(GroundPoint, {GroundPoint.x, GroundPoint.y - 100});
    EXPECT_EQ(world->transform().Position(), before);
    Popup(GuiEventBusConstants::Popups::Hidden, reinterpret_cast<IPopup*>(&popupB));
    Drag(GroundPoint, {GroundPoint.x, GroundPoint.y - 100});
    EXPECT_NEAR(world->transform().Position().y, before.y + 100, 1e-2f);
}

TEST_F(LocationCamerasTest, WhereverTheCameraLooksItSeesGroundNotTheSkyBeyond) {
    // The real camera is read, not the virtual ones that steer it, because what it shows is what
    // the player sees.
    const auto* camera = eng::InputReplay::FindByPath("LocationCameras/Camera")->GetComponent<eng::Camera>();
    const eng::Rect ground = eng::InputReplay::FindByPath("LocationPicture/Ground")
                                 ->GetComponent<eng::RectTransform>()
                                 ->WorldRect();
    const auto expectGround = [&](const std::string& view) {
        const eng::Vector3 at = camera->transform().Position();
        const float halfHeight = camera->OrthographicSize();
        // The orthographic size is half the view's height, and the width follows from the screen's
        // shape: 960 on 1080 by 1920 gives 540. The casts matter, since 1080 / 1920 in whole
        // numbers would be 0.
        const float halfWidth =
            halfHeight * static_cast<float>(eng::Screen::Width()) / static_cast<float>(eng::Screen::Height());
        EXPECT_LE(ground.x, at.x - halfWidth) << view;
        EXPECT_GE(ground.x + ground.width, at.x + halfWidth) << view;
        EXPECT_LE(ground.y, at.y - halfHeight) << view;
        EXPECT_GE(ground.y + ground.height, at.y + halfHeight) << view;
    };
    struct Shape {
        const char* name;
        int width;
        int height;
    };
    for (const Shape& shape :
         {Shape{"16:9", 1080, 1920}, Shape{"tall phone", 1080, 2348}, Shape{"tablet", 1536, 2048}}) {
        // Lives for one pass of the loop, so each shape is set up anew. Frames follow to let the
        // cameras adapt before anything is measured.
        eng::test::ScopedScreen sized{shape.width, shape.height};
        f.Frames(3);
        // The world camera at each corner of the range a drag keeps it in.
        const eng::Vector3 middle = world->transform().Position();
        for (const float dx : {-120.0f, 120.0f})
            for (const float dy : {100.0f, 300.0f}) {
                // Puts the camera at x 420 or 660 and y 1060 or 1260 directly, without a drag.
                // Only z is taken from the saved position, so the depth stays as it was.
                world->transform().SetPosition({540 + dx, 960 + dy, middle.z});
                f.Frames(2);
                expectGround(std::string(shape.name) + " map at " + std::to_string(dx) + ", " +
                             std::to_string(dy));
            }
        // Undoes the last corner before the buildings are opened, so that opening one starts from
        // the position this shape began with.
        world->transform().SetPosition(middle);
        for (const std::string& key : {Sawmill, Fireplace}) {
            UiInputBus::Send<std::string>("open-building-force", key);
            f.Frames(30);
            // Fatal on purpose: if the building had not opened, the check below would measure the
            // map again and pass for the wrong view.
            ASSERT_EQ(OpenBuilding(), key);
            expectGround(std::string(shape.name) + " " + key);
            UiInputBus::Send<std::string>("close-building", "");
            f.Frames(30);
        }
    }
}

} // namespace
