/*
 * Flies a camera with simulated keys, joysticks and fingers and compares its motion with figures
 * worked out by hand. The fixture builds the camera, two joysticks under one controls object and
 * the flying camera, and a test calls Fly to connect them unless the debug controller does so.
 * Input becomes an acceleration along the camera's own axes, a frame turns that into a damped
 * velocity, and the position moves by the result. Other tests cover the console option that
 * switches between the camera rig and the flying camera, and the joystick's own geometry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/debug/DebugConsole.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Keyboard.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/time/DeltaTimeProvider.h"
#include "game/services/debug/CameraFlyDebugController.h"
#include "game/services/debug/FlyingCamera.h"
#include "game/services/debug/IKeyboardState.h"
#include "game/services/debug/Joystick.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/UiTestUtil.h"

using namespace game;

namespace {

constexpr float Tolerance = 1e-4f;

void ExpectNear(eng::Vector3 actual, eng::Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

// For unit quaternions the dot product is 1 or -1 when they stand for the same rotation, so its
// absolute value is compared with 1.
void ExpectSameRotation(eng::Quaternion actual, eng::Quaternion expected) {
    // q and -q are the same rotation.
    const float dot =
        actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w;
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-6f);
}

// Stands for the camera rig's brain on the camera.
class RigBrain final : public eng::Component {};

// A camera, the on-screen controls and a flying camera driven by joysticks and keys.
class FlyingCameraTest : public ::testing::Test {
protected:
    // The joysticks are children of the controls object, so hiding that one hides both. The flying
    // camera gets its time provider, its keyboard and the rig's brain here but no camera yet; that
    // comes with Fly or through the console option.
    FlyingCameraTest() {
        eng::GameObject& cameraObject = f.Root("MainCamera");
        camera = &cameraObject.AddComponent<eng::Camera>();
        brain = &cameraObject.AddComponent<RigBrain>();
        eng::GameObject& controls = f.Root("Controls");
        canvas = &controls;
        view = &controls.CreateChild("View").AddComponent<Joystick>();
        move = &controls.CreateChild("Move").AddComponent<Joystick>();
        flying = &f.Root("Debug").AddComponent<FlyingCamera>();
        flying->Construct(std::make_shared<DeltaTimeProvider>());
        flying->keyboard = keyboard;
        flying->rigBrain = brain;
    }

    // The flying camera on its own, over the joysticks.
    void Fly() { flying->Initialize(camera, std::make_shared<MovementProvider>(view, move)); }
    void Frame(double dt = 0.02) { f.t.Frame(dt); }

    eng::test::SceneFixture f;
    // A keyboard set by the test, shared with the flying camera, so a key changed here counts at
    // the next read without real input.
    std::shared_ptr<KeyboardState> keyboard = std::make_shared<KeyboardState>();
    eng::Camera* camera = nullptr;
    RigBrain* brain = nullptr;
    eng::GameObject* canvas = nullptr;
    Joystick* view = nullptr;
    Joystick* move = nullptr;
    FlyingCamera* flying = nullptr;
};

} // namespace

TEST_F(FlyingCameraTest, KeysHeldTogetherAccelerateAlongTheNormalisedDiagonal) {
    Fly();
    keyboard->SetKey(KeyCode::W, true);
    keyboard->SetKey(KeyCode::D, true);
    EXPECT_NEAR(flying->GetAccelerationVector().Magnitude(), 50, Tolerance)
        << "not faster than along one axis";

    // The velocity after the frame is 50 × 0.02 = 1 along the diagonal, damped to 0.9, or about
    // 0.636 on each of the two axes. The position then moves by this damped velocity times 0.02,
    // about 0.0127, not by the undamped one.
    Frame();

    // 50 × 0.02 along the diagonal, of which the damping leaves 90 %.
    const float axis = 0.9f / std::sqrt(2.0f);
    ExpectNear(flying->velocity, {axis, 0, axis});
    ExpectNear(camera->transform().Position(), eng::Vector3{axis, 0, axis} * 0.02f);
}

TEST_F(FlyingCameraTest, EveryInputAddsItsUnitDirection) {
    Fly();
    struct Case {
        KeyCode key;
        eng::Vector3 direction;
    };
    for (const Case c : {Case{KeyCode::W, {0, 0, 1}}, Case{KeyCode::S, {0, 0, -1}},
                         Case{KeyCode::D, {1, 0, 0}}, Case{KeyCode::A, {-1, 0, 0}},
                         Case{KeyCode::Space, {0, 1, 0}}, Case{KeyCode::LeftControl, {0, -1, 0}}}) {
        // Without this the keys of earlier cases would still be held and add to the direction.
        keyboard->ReleaseAll();
        keyboard->SetKey(c.key, true);
        ExpectNear(flying->GetAccelerationVector(), c.direction * 50);
    }
    keyboard->ReleaseAll();
    keyboard->SetKey(KeyCode::W, true);
    keyboard->SetKey(KeyCode::S, true);
    ExpectNear(flying->GetAccelerationVector(), {}); // opposite keys cancel out

    keyboard->ReleaseAll();
    // Pushed only halfway on both axes, it still gives the full 50, about 35.36 per axis, because
    // the sum is normalised before it is scaled.
    move->SetDirection({0.5f, 0.5f});
    const float axis = 50 / std::sqrt(2.0f);
    // The joystick's vertical axis moves forward.
    ExpectNear(flying->GetAccelerationVector(), {axis, 0, axis});
}

TEST_F(FlyingCameraTest, AccelerationFollowsTheCamerasOwnAxes) {
    Fly();
    // A quarter turn about the up axis carries forward from +z to +x, so W now accelerates along
    // x.
    camera->transform().SetRotation(eng::Quaternion::AngleAxis(90, eng::Vector3::Up()));
    keyboard->SetKey(KeyCode::W, true);
    ExpectNear(flying->GetAccelerationVector(), {50, 0, 0});

    camera->transform().SetLocalScale({2, 2, 2}); // a scaled camera scales the vector
    ExpectNear(flying->GetAccelerationVector(), {100, 0, 0});
}

TEST_F(FlyingCameraTest, WithoutInputTheCameraCoastsAndSlowsDown) {
    Fly();
    struct Case {
        double dt;
        float left;
    };
    // The share that remains is 1 - 5 × dt, held at zero: 0.02 leaves 0.9 and 0.1 leaves 0.5,
    // while 0.2 and 0.5 leave nothing. Without that floor, the longest frame would give -1.5 and
    // throw the camera backwards.
    for (const Case c : {Case{0.02, 0.9f}, Case{0.1, 0.5f}, Case{0.2, 0.0f}, Case{0.5, 0.0f}}) {
        SCOPED_TRACE(c.dt);
        flying->velocity = {10, 0, -20};
        const eng::Vector3 start = camera->transform().Position();

        Frame(c.dt);

        ExpectNear(flying->velocity, eng::Vector3{10, 0, -20} * c.left);
        // The velocity read here is the damped one, so after a frame of 0.2 s or longer the camera
        // has not moved at all.
        ExpectNear(camera->transform().Position(), start + flying->velocity * static_cast<float>(c.dt));
    }
}

TEST_F(FlyingCameraTest, AFullyDeflectedViewJoystickTurnsOneDegreePerFrame) {
    Fly();
    view->SetDirection({1, 0});
    Frame();
    Frame(0.5); // per frame, whatever the frame's length
    ExpectSameRotation(camera->transform().Rotation(), eng::Quaternion::AngleAxis(2, eng::Vector3::Up()));

    camera->transform().SetRotation(eng::Quaternion::Identity());
    // Pushing the stick up turns by a negative angle about the right axis, which tilts the view
    // upwards.
    view->SetDirection({0, 1});
    Frame();
    ExpectSameRotation(camera->transform().Rotation(), eng::Quaternion::AngleAxis(-1, eng::Vector3::Right()));
}

TEST_F(FlyingCameraTest, AHiddenJoystickContributesNothing) {
    Fly();
    move->SetDirection({1, 1});
    view->SetDirection({1, 1});
    // Hidden in two ways: the move joystick by its own object, the view joystick through its
    // parent, with its own object still active. Both keep the direction set above, which must be
    // ignored.
    move->gameObject().SetActive(false);
    canvas->SetActive(false);

    Frame();

    ExpectNear(flying->velocity, {});
    ExpectSameRotation(camera->transform().Rotation(), eng::Quaternion::Identity());
}

TEST_F(FlyingCameraTest, TheConsoleOptionHandsTheMainCameraToTheFlyingCameraAndBack) {
    ASSERT_TRUE(eng::debug::DebugConsole::IsEnabled());
    auto& debug = f.Root("CameraDebug").AddComponent<CameraFlyDebugController>();
    // Switched off while its fields are filled, so that enabling it further down finds the camera,
    // the canvas and the joysticks in place.
    debug.SetEnabled(false);
    debug.flyingCamera = flying;
    debug.controlCanvas = canvas;
    debug.viewJoystick = view;
    debug.movementJoystick = move;
    debug.mainCamera = camera;
    debug.SetEnabled(true);

    using Console = eng::debug::DebugConsole;
    const char* category = CameraFlyDebugController::Category;
    const char* option = CameraFlyDebugController::OptionName;
    EXPECT_EQ(Console::Get<bool>(category, option), std::optional<bool>(false));
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_FALSE(flying->Enabled());
    EXPECT_TRUE(brain->Enabled());

    // Setting the option takes effect within the call, with no frame needed: the controls appear,
    // the flying camera starts and the rig's brain stops.
    ASSERT_TRUE(Console::Set<bool>(category, option, true));
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_TRUE(flying->Enabled());
    EXPECT_EQ(flying->FlownCamera(), camera);
    EXPECT_FALSE(brain->Enabled()) << "the rig no longer moves the camera";

    keyboard->SetKey(KeyCode::W, true);
    f.t.Frames(3, 0.02);
    const eng::Vector3 left = camera->transform().Position();
    EXPECT_GT(left.z, 0);

    // W is still held at this point, so the unchanged position below shows that the flying camera
    // has really stopped and not just run out of input.
    ASSERT_TRUE(Console::Set<bool>(category, option, false));
    EXPECT_TRUE(brain->Enabled());
    EXPECT_FALSE(canvas->ActiveSelf());
    f.t.Frames(3, 0.02);
    EXPECT_EQ(camera->transform().Position(), left) << "the camera stays where it was left";

    // Disabling the component while flying switches the option off and removes it.
    ASSERT_TRUE(Console::Set<bool>(category, option, true));
    // Must give the camera back to the rig just as switching the option off does. Afterwards the
    // console no longer knows the option, so reading it gives no value rather than false.
    debug.SetEnabled(false);
    EXPECT_TRUE(brain->Enabled());
    EXPECT_FALSE(flying->Enabled());
    EXPECT_EQ(debug.instance(), nullptr);
    EXPECT_EQ(Console::Get<bool>(category, option), std::nullopt);
}

TEST_F(FlyingCameraTest, WithoutAGivenMainCameraTheFirstScreenCameraIsTaken) {
    auto& debug = f.Root("CameraDebug").AddComponent<CameraFlyDebugController>();
    // A camera that draws into a texture comes first in the hierarchy.
    f.Root("BoardCamera")
        .AddComponent<eng::Camera>()
        .SetTargetTexture(std::make_shared<eng::RenderTexture>(64, 64));
    // Puts the screen camera below a root that was created after the texture camera's, so the
    // search has to pass over the first camera it meets and go down into children.
    camera->gameObject().SetParent(&f.Root("World"));

    EXPECT_EQ(debug.Camera(), camera);
}

TEST_F(FlyingCameraTest, TheKeyboardsHeldKeysSteerItUntilTheyAreLetGo) {
    Fly();
    // Replaces the test's own keyboard with the one that reads the engine's key presses, where
    // keys go by names such as "Left Ctrl".
    flying->keyboard = std::make_shared<HeldKeys>();
    eng::Keyboard::Press("W");
    eng::Keyboard::Press("Left Ctrl");
    const float axis = 50 / std::sqrt(2.0f);
    ExpectNear(flying->GetAccelerationVector(), {0, -axis, axis});
    eng::Keyboard::Release("W");
    ExpectNear(flying->GetAccelerationVector(), {0, -50, 0});
    // The pressed keys are held in the engine's static keyboard and not in the fixture, so letting
    // go of them also keeps them from reaching later tests. The second release has no further
    // effect.
    eng::Keyboard::Release("Left Ctrl");
    eng::Keyboard::Release("Left Ctrl"); // a key let go twice
    ExpectNear(flying->GetAccelerationVector(), {});
}

TEST_F(FlyingCameraTest, AFingerOnAJoystickPushesItFromItsCentreAndLettingGoCentresIt) {
    eng::GameObject& object = canvas->CreateChild("Stick");
    // Half the size is 100 by 50, and the offset from the centre is divided by it on each axis. A
    // finger at (250, 125) is 50 right and 25 below, which gives (0.5, -0.5). At (400, 0) the
    // result would be (2, -3), and each axis is cut to 1 by itself.
    eng::test::PlaceRect(object, {100, 100, 200, 100}); // its centre at (200, 150)
    auto& stick = object.AddComponent<Joystick>();
    eng::PointerEventData finger;
    struct Case {
        eng::Vector2 at;
        eng::Vector2 direction;
    };
    finger.position = {300, 150};
    stick.OnPointerDown(finger);
    EXPECT_EQ(stick.Direction(), (eng::Vector2{1, 0})) << "its right edge";
    for (const Case c :
         {Case{{100, 200}, {-1, 1}}, Case{{250, 125}, {0.5f, -0.5f}}, Case{{400, 0}, {1, -1}}}) {
        finger.position = c.at;
        stick.OnDrag(finger);
        EXPECT_NEAR(stick.Direction().x, c.direction.x, Tolerance) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(stick.Direction().y, c.direction.y, Tolerance) << c.at.x << ", " << c.at.y;
    }
    stick.OnPointerUp(finger);
    EXPECT_EQ(stick.Direction(), (eng::Vector2{}));
}

TEST_F(FlyingCameraTest, TheKnobStandsWhereTheStickIsPushedWithinItsRing) {
    eng::GameObject& object = canvas->CreateChild("Stick");
    eng::test::PlaceRect(object, {0, 0, 200, 200});
    eng::GameObject& knobObject = object.CreateChild("Knob");
    auto& knob = knobObject.AddComponent<eng::RectTransform>();
    // With both anchors in the middle, the anchored position is the knob's offset from the centre
    // of the ring.
    knob.SetAnchorMin({0.5f, 0.5f});
    knob.SetAnchorMax({0.5f, 0.5f});
    knob.SetSizeDelta({80, 80});
    auto& stick = object.AddComponent<Joystick>();
    stick.knob = &knob;
    struct Case {
        eng::Vector2 direction;
        eng::Vector2 at; // 60 units of room from the centre to the ring's edge
    };
    // The room of 60 is half the ring less half the knob, 100 - 40. The direction is multiplied by
    // it, so (-0.5, 1) stands at (-30, 60), and (3, -3) is first cut to (1, -1), which keeps the
    // knob inside.
    for (const Case c : {Case{{1, 0}, {60, 0}}, Case{{-0.5f, 1}, {-30, 60}}, Case{{3, -3}, {60, -60}}}) {
        stick.SetDirection(c.direction);
        EXPECT_EQ(knob.AnchoredPosition(), c.at) << c.direction.x << ", " << c.direction.y;
    }
    eng::PointerEventData finger;
    stick.OnPointerUp(finger);
    EXPECT_EQ(knob.AnchoredPosition(), (eng::Vector2{})) << "letting go centres it";
}
