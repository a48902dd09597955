/*
 * Starts the whole first location in a GameFixture and checks that the parts its start-up puts
 * together work on each other. The tests act from outside, through console commands, keys, pointer
 * events and direct changes to entities, and read the result from the location's container, its
 * scene objects or the storage. Where an effect comes from per-frame work, frames are run before
 * it is checked. The two flying camera tests find their camera through LocationCamera and compare
 * its placing before and after input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/debug/DebugConsole.h"
#include "engine/di/Container.h"
#include "engine/di/Context.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/RectTransform.h"
#include "game/board/model/IBoardService.h"
#include "game/board/model/IGemService.h"
#include "game/board/wiring/BaseBoardLinkProvider.h"
#include "game/ecs/context/IEcsContext.h"
#include "game/ecs/contexts/Contexts.h"
#include "game/ecs/indices/ContextsExtensions.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/foundation/contracts/LocationServiceContracts.h"
#include "game/foundation/features/AvailableFeaturesService.h"
#include "game/location/startup/MaxBufferCountByColonistsCountInstaller.h"
#include "game/scenes/installers/ResourcesGiver.h"
#include "tests/game/scenes/GameFixture.h"

using namespace game;

TEST(LocationCompositionTest, TheResourceGiverLivesWithTheLocation) {
    test::GameFixture f;
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);

    auto& buffers = location->Resolve<IEcsContext>()->Contexts().resourcesBuffer;
    // The location's start-up made the wood buffer.
    ResourcesBufferEntity* wood =
        GetEntityWithResourcesBufferKey(buffers, std::string(ResourcesGiver::WoodBuffer));
    ASSERT_NE(wood, nullptr);
    // Starting above 500000 tells the two commands apart: GiveWood must bring 600000 to 500000, so
    // it sets the count where adding would give 1100000, and Add500KWood then adds to reach
    // 1000000.
    wood->Replace<ResourcesCountComponent>(600000.0);
    auto gems = location->Resolve<IGemService>();
    // The opening balance is read, not assumed, so the check further down is on the gain of 20
    // alone.
    const float before = gems->Gems().Value();

    using Console = eng::debug::DebugConsole;
    ASSERT_TRUE(Console::Invoke(ResourcesGiver::Category, "GiveWood"));
    EXPECT_DOUBLE_EQ(wood->Get<ResourcesCountComponent>().Value, 500000);
    ASSERT_TRUE(Console::Invoke(ResourcesGiver::Category, "Add500KWood"));
    EXPECT_DOUBLE_EQ(wood->Get<ResourcesCountComponent>().Value, 1000000);
    ASSERT_TRUE(Console::Invoke(ResourcesGiver::Category, "GiveGems"));
    EXPECT_FLOAT_EQ(gems->Gems().Value(), before + 20);
    // Past the tutorials the expedition button is on; switched off, the console brings it back.
    auto features = location->Resolve<IAvailableFeature>();
    // With the feature forced off and seen to be off, the later true can come only from the
    // console command.
    location->Resolve<IAvailableFeaturesService>()->AffectAvailable(FeatureType::Expedition_MainScreen,
                                                                    false);
    ASSERT_FALSE(features->IsAvailable(FeatureType::Expedition_MainScreen)->Value());
    ASSERT_TRUE(Console::Invoke(ResourcesGiver::Category, "MarkOutpostReady"));
    EXPECT_TRUE(features->IsAvailable(FeatureType::Expedition_MainScreen)->Value());
    // The stored text is compared whole, so a change in its form as well as its content fails
    // here.
    EXPECT_EQ(f.storage->GetString(AvailableFeaturesService::Key), "[4,7]");

    // Every building board of the location loads from its designer asset and is saved at once.
    auto boards = location->Resolve<IBoardService>();
    const std::string sawmill = "Board_1a9c7800-6a46-4d63-a97b-3e9aeb65c1fd";
    auto board = boards->LoadBoard(sawmill);
    ASSERT_NE(board, nullptr);
    // The holder and the board inside it are checked apart, since a holder can exist with nothing
    // in it.
    ASSERT_NE(board->Value(), nullptr);
    // No frame runs after LoadBoard, so the key has to be in storage by the time that call
    // returns.
    EXPECT_TRUE(f.storage->HasKey("Location_Board_location-1_" + sawmill));

    // The console opens a building's board on its merge table.
    ASSERT_TRUE(Console::Invoke("Boards", "Open 2f1db6a4-721e-4328-b766-877f4f5eef26-[saws]"));
    // The panel is looked up only after these frames, which give the opening time to finish.
    f.Frames(10);
    eng::GameObject* panel = eng::InputReplay::FindByPath("Planes/MergeTablePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    const auto* link = panel->GetComponent<BaseBoardLinkProvider>();
    ASSERT_NE(link, nullptr);
    EXPECT_NE(link->Board(), nullptr);

    // Destroying the location context takes the giver out of the console.
    eng::Destroy(f.scenes.GetSceneByName("Location-1")->RootObjects().front());
    f.Frames(1);
    // The same command returned true earlier, so false now means the console no longer has it.
    EXPECT_FALSE(Console::Invoke(ResourcesGiver::Category, "GiveGems"));
}

// The location's start-up keeps a buffer's capacity at the number of colonists that have a bed. No
// buffer of the first location is sized so, and the real buffers keep their capacities; given one,
// the running scene follows the colonists.
TEST(LocationCompositionTest, TheStartUpKeepsABuffersCapacityAtTheColonistsWithABed) {
    test::GameFixture f;
    eng::di::Container* location = f.StartOnLocation();
    ASSERT_NE(location, nullptr);
    eng::GameObject* start = eng::InputReplay::FindByPath("LocationStart");
    ASSERT_NE(start, nullptr);
    auto* keeper = start->GetComponent<MaxBufferCountByColonistsCountInstaller>();
    ASSERT_NE(keeper, nullptr);

    Contexts& contexts = location->Resolve<IEcsContext>()->Contexts();
    ResourcesBufferEntity* food = GetEntityWithResourcesBufferKey(contexts.resourcesBuffer, "food-1-buffer");
    ASSERT_NE(food, nullptr);
    // These frames run with the key the scene gave the installer, to show that it leaves this
    // buffer at 50 and 100.
    f.Frames(5);
    EXPECT_DOUBLE_EQ(food->Get<MaxResourcesCountComponent>().Value, 50);
    EXPECT_DOUBLE_EQ(food->Get<TooMaxResourcesCountComponent>().Value, 100);

    // The key is changed while the scene runs, and one frame has to be enough for the installer to
    // take it up.
    keeper->bufferKey = "food-1-buffer";
    f.Frames(1);
    EXPECT_DOUBLE_EQ(food->Get<MaxResourcesCountComponent>().Value, 0) << "nobody lives here yet";
    // Two arrivals: the first is given a bed by hand, the second asks for one of the beds.
    auto colonists = location->Resolve<IColonistsProvider>();
    const int64_t housed = colonists->CreateColonist();
    colonists->CreateColonist();
    // CreateColonist returns only an id, so the entity is found by its IdComponent. The count
    // below goes by whether the link component is there, whatever key it holds.
    for (ColonistsEntity* colonist : contexts.colonists.GetEntities())
        if (colonist->Get<IdComponent>().Value == housed) colonist->Replace<LinkedBedKeyComponent>("bed");
    f.Frames(1);
    double withABed = 0;
    for (const ColonistsEntity* colonist : contexts.colonists.GetEntities())
        if (colonist->Has<LinkedBedKeyComponent>()) ++withABed;
    // The second colonist may or may not have a bed by this frame, so the number is counted from
    // the entities and only has to be at least 1.
    ASSERT_GE(withABed, 1);
    EXPECT_DOUBLE_EQ(food->Get<MaxResourcesCountComponent>().Value, withABed);
    // The upper limit was twice the capacity, 100 against 50; for a buffer sized by colonists both
    // must be the same number.
    EXPECT_DOUBLE_EQ(food->Get<TooMaxResourcesCountComponent>().Value, withABed);
}

namespace {

// The camera the location draws its world with.
eng::Camera* LocationCamera(test::GameFixture& f) {
    // Gives null when the scene is not there or no root named LocationCameras holds a camera. If
    // there are several, the last one found is returned.
    eng::Scene* scene = f.scenes.GetSceneByName("Location-1");
    if (!scene) return nullptr;
    eng::Camera* camera = nullptr;
    for (eng::GameObject* root : scene->RootObjects())
        if (root->Name() == "LocationCameras")
            for (eng::Camera* candidate : root->GetComponentsInChildren<eng::Camera>())
                camera = candidate;
    return camera;
}

} // namespace

TEST(LocationCompositionTest, TheConsolesFlyingCameraMovesTheLocationCameraOnTheKeys) {
    test::GameFixture f;
    ASSERT_NE(f.StartOnLocation(), nullptr);
    eng::Camera* camera = LocationCamera(f);
    ASSERT_NE(camera, nullptr);
    using Console = eng::debug::DebugConsole;
    // Kept from before the flying starts, as the place the rig must bring the camera back to.
    const eng::Vector3 rigPlaced = camera->transform().Position();
    ASSERT_TRUE(Console::Set("Camera", "FlyCamera", true));
    struct Case {
        const char* key;
        int axis; // 0 x, 1 y
        float sign;
    };
    // The sign turns each expected direction into a positive number: if A takes x from 5 to 2,
    // moved is -3, and -3 times -1 is 3, which passes the limit of 1.
    for (const Case& c : {Case{"D", 0, 1}, Case{"A", 0, -1}, Case{"Space", 1, 1}, Case{"Left Ctrl", 1, -1}}) {
        // Read anew for each key, because the camera stays where the key before left it.
        const eng::Vector3 before = camera->transform().Position();
        eng::Keyboard::Press(c.key);
        f.Frames(20);
        eng::Keyboard::Release(c.key);
        const eng::Vector3 after = camera->transform().Position();
        const float moved = c.axis == 0 ? after.x - before.x : after.y - before.y;
        EXPECT_GT(moved * c.sign, 1.0f) << c.key;
        f.Frames(200); // it coasts to a stop before the next key
    }
    // Switched off, the rig takes the camera back to where it keeps it.
    ASSERT_TRUE(Console::Set("Camera", "FlyCamera", false));
    f.Frames(5);
    EXPECT_NEAR(camera->transform().Position().x, rigPlaced.x, 1.0f);
    EXPECT_NEAR(camera->transform().Position().y, rigPlaced.y, 1.0f);
}

TEST(LocationCompositionTest, DraggingTheFlyingCamerasJoysticksFliesAndTurnsTheLocationCamera) {
    test::GameFixture f;
    ASSERT_NE(f.StartOnLocation(), nullptr);
    eng::Camera* camera = LocationCamera(f);
    ASSERT_NE(camera, nullptr);
    ASSERT_TRUE(eng::debug::DebugConsole::Set("Camera", "FlyCamera", true));
    f.Frames(1);
    eng::EventSystem* events = eng::EventSystem::Current();
    ASSERT_NE(events, nullptr);
    // A finger on a stick's centre, dragged to its top edge, held, then let go.
    const auto drag = [&](const char* stick) {
        eng::GameObject* object = eng::InputReplay::FindByPath(std::string("FlyCameraControls/") + stick);
        // A failed ASSERT inside the lambda leaves the lambda only, not the test.
        ASSERT_NE(object, nullptr) << stick;
        eng::Vector3 corners[4];
        object->GetComponent<eng::RectTransform>()->GetWorldCorners(corners);
        // Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 100) and
        // (300, 300) give (200, 200), and the drag then ends at (200, 300).
        const eng::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        events->PointerDown(0, centre);
        f.Frames(1);
        events->PointerMove(0, {centre.x, corners[2].y});
        f.Frames(20);
        events->PointerUp(0, {centre.x, corners[2].y});
        f.Frames(1);
    };
    const eng::Vector3 placed = camera->transform().Position();
    drag("MovementJoystick");
    EXPECT_GT((camera->transform().Position() - placed).Magnitude(), 1.0f) << "the movement stick flies it";

    // Taken after the movement drag, so that only the turn made by the view stick is measured.
    const eng::Quaternion facing = camera->transform().Rotation();
    drag("ViewJoystick");
    const eng::Quaternion turned = camera->transform().Rotation();
    // For unit quaternions the dot product is the cosine of half the angle between them. Its
    // absolute value is used because q and -q are the same rotation; below 0.9999 means a turn of
    // more than about 1.6 degrees.
    const float dot = facing.x * turned.x + facing.y * turned.y + facing.z * turned.z + facing.w * turned.w;
    EXPECT_LT(std::fabs(dot), 0.9999f) << "the view stick turns it";
    ASSERT_TRUE(eng::debug::DebugConsole::Set("Camera", "FlyCamera", false));
}
