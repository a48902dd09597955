/*
 * Feeds pointer events by hand into an event system over a scene of canvases, images and
 * colliders, then checks which object is hit and which handlers hear of it. Recorder components
 * append lines such as "a:down" to one journal, so a comparison covers the order of calls as well
 * as their presence. Raycast checks go through HitAt, which reduces a hit to an object name. The
 * later tests cover how the current event system is chosen and what switching it off does to a
 * press under way.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SceneWalk.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/Text.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/UiTestUtil.h"

namespace {

using eng::EventSystem;
using eng::GameObject;
using eng::Rect;
using eng::Vector2;
using eng::test::PointerRecorder;
using Journal = std::vector<std::string>;

// Takes presses only: another object above it takes the drag.
class PressOnly : public eng::Component, public eng::IPointerDownHandler, public eng::IPointerUpHandler {
public:
    explicit PressOnly(Journal& journal) : _journal(&journal) {}
    void OnPointerDown(eng::PointerEventData&) override { _journal->push_back("press:down"); }
    void OnPointerUp(eng::PointerEventData&) override { _journal->push_back("press:up"); }

private:
    // Borrowed from the fixture, whose journal outlives the scene holding this component.
    Journal* _journal;
};

class EventSystemTest : public ::testing::Test {
protected:
    // The reference is bound to a component in the scene of f, so f has to be declared, and with
    // that constructed, before events.
    EventSystemTest() : events(f.Root("EventSystem").AddComponent<EventSystem>()) {}

    GameObject& Canvas(std::string name, int order) {
        GameObject& object = f.Root(std::move(name));
        eng::test::MakeOverlayCanvas(object, order);
        return object;
    }
    GameObject& ImageAt(GameObject& parent, std::string name, Rect rect) {
        GameObject& object = parent.CreateChild(std::move(name));
        eng::test::MakeImageAt(object, rect);
        return object;
    }
    // The name serves twice, as the object's name and as the prefix of its journal lines.
    GameObject& RecordedImage(GameObject& parent, std::string name, Rect rect) {
        GameObject& object = ImageAt(parent, name, rect);
        object.AddComponent<PointerRecorder>(journal, name);
        return object;
    }
    [[nodiscard]] std::string HitAt(Vector2 p) const {
        const auto hit = events.Raycast(p);
        return hit ? hit->gameObject->Name() : "nothing";
    }

    // Rectangles are given as x, y, width and height in pixels of this 800 x 600 screen.
    eng::test::ScopedScreen screen{800, 600};
    // Declared ahead of f so that it is destroyed after it, since components in the scene write
    // here.
    Journal journal;
    eng::test::SceneFixture f;
    EventSystem& events;
};

TEST_F(EventSystemTest, TopmostGraphicWinsBySortingOrderThenHierarchy) {
    GameObject& front = Canvas("Front", 10);
    GameObject& back = Canvas("Back", 0);
    // FrontImage covers 200 to 400 on both axes, BackFirst 0 to 400, BackSecond 0 to 300 and
    // Nested 350 to 450. The points below are picked from where these overlap.
    ImageAt(front, "FrontImage", {200, 200, 200, 200});
    ImageAt(back, "BackFirst", {0, 0, 400, 400});
    ImageAt(back, "BackSecond", {0, 0, 300, 300});
    GameObject& nested = back.CreateChild("Nested");
    eng::test::MakeImageAt(nested, {350, 350, 100, 100});
    auto& nestedCanvas = nested.AddComponent<eng::Canvas>();

    EXPECT_EQ(HitAt({250, 250}), "FrontImage"); // a higher canvas order beats hierarchy
    EXPECT_EQ(HitAt({100, 100}), "BackSecond"); // same canvas: the later sibling is on top
    EXPECT_EQ(HitAt({350, 100}), "BackFirst");
    EXPECT_EQ(HitAt({375, 375}), "FrontImage"); // a nested canvas sorts with its parent...
    // With its own order of 20 the nested canvas now beats Front at 10; until here it counted as
    // part of Back at 0.
    nestedCanvas.SetOverrideSorting(true);
    nestedCanvas.SetSortingOrder(20);
    EXPECT_EQ(HitAt({375, 375}), "Nested"); // ...unless it overrides the sorting
    EXPECT_EQ(HitAt({700, 500}), "nothing");
}

TEST_F(EventSystemTest, CanvasGroupsDecideWhetherHitsPassThrough) {
    GameObject& canvas = Canvas("Canvas", 0);
    ImageAt(canvas, "Behind", {0, 0, 400, 400});
    GameObject& overlay = ImageAt(canvas, "Overlay", {0, 0, 400, 400});
    GameObject& label = ImageAt(overlay, "Label", {0, 0, 100, 100});
    auto& group = overlay.AddComponent<eng::CanvasGroup>();

    group.SetAlpha(0); // invisible still takes hits
    EXPECT_EQ(HitAt({50, 50}), "Label");
    // The group speaks for its whole subtree: the overlay and its label both let the hit through
    // to the image behind.
    group.SetBlocksRaycasts(false);
    EXPECT_EQ(HitAt({50, 50}), "Behind");
    EXPECT_EQ(HitAt({200, 200}), "Behind");
    // The label's own group cuts it off from the overlay's, so it takes hits again while its
    // parent still lets them pass.
    label.AddComponent<eng::CanvasGroup>().SetIgnoreParentGroups(true);
    EXPECT_EQ(HitAt({50, 50}), "Label");
    group.SetBlocksRaycasts(true);
    // Takes out the label alone. The overlay's group blocks once more, so the hit falls to the
    // overlay and not to Behind.
    label.GetComponent<eng::Image>()->SetRaycastTarget(false);
    EXPECT_EQ(HitAt({50, 50}), "Overlay");
    overlay.SetActive(false);
    EXPECT_EQ(HitAt({50, 50}), "Behind");
}

TEST_F(EventSystemTest, OverlayCanvasesAreAboveCameraCanvases) {
    auto& camera = f.Root("Camera").AddComponent<eng::Camera>();
    GameObject& world = f.Root("WorldUi");
    world.AddComponent<eng::RectTransform>();
    auto& canvas = world.AddComponent<eng::Canvas>();
    canvas.SetRenderMode(eng::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    // Far above the overlay canvas's 0, to show that the render mode is compared before the
    // sorting order.
    canvas.SetSortingOrder(100);
    ImageAt(world, "CameraImage", {0, 0, 200, 200});
    ImageAt(Canvas("Overlay", 0), "OverlayImage", {100, 100, 200, 200});

    EXPECT_EQ(HitAt({150, 150}), "OverlayImage");
    // This point lies outside OverlayImage, which starts at 100, so the camera canvas gets the hit
    // and reports its camera.
    const auto hit = events.Raycast({50, 50});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->Name(), "CameraImage");
    EXPECT_EQ(hit->camera, &camera);
}

TEST_F(EventSystemTest, TapGoesToTheHandlerAboveTheHitGraphic) {
    GameObject& button = RecordedImage(Canvas("Canvas", 0), "button", {100, 100, 200, 80});
    GameObject& label = button.CreateChild("Label");
    auto& rt = label.AddComponent<eng::RectTransform>();
    // Anchors at both corners with no size delta stretch the label over the whole button, so the
    // text is what the raycast hits.
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({1, 1});
    rt.SetSizeDelta({0, 0});
    label.AddComponent<eng::Text>().SetText("Buy");
    ASSERT_EQ(HitAt({150, 120}), "Label");

    eng::test::TapAt(events, {150, 120});
    // The label has no handlers of its own, so the events climb to its parent. The exit at the end
    // comes from the finger lifting.
    EXPECT_EQ(journal, (Journal{"button:enter", "button:down", "button:up", "button:click", "button:exit"}));
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedObjectGivesNoClick) {
    GameObject& canvas = Canvas("Canvas", 0);
    RecordedImage(canvas, "a", {0, 0, 100, 100});
    RecordedImage(canvas, "b", {500, 0, 100, 100});
    // Keeps the 500 pixel move below from becoming a drag, so that the journal shows the press
    // alone.
    events.SetPixelDragThreshold(1000);
    events.PointerDown(0, {50, 50});
    events.PointerMove(0, {550, 50});
    events.PointerUp(0, {550, 50});
    // The up goes to the object that was pressed, though the pointer is now over b. No click
    // follows, as press and release hit different objects.
    EXPECT_EQ(journal, (Journal{"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsAtTheRelease) {
    RecordedImage(Canvas("Canvas", 0), "item", {0, 0, 400, 400});
    events.PointerDown(0, {100, 100});
    events.PointerMove(0, {105, 100}); // within 10 pixels: still a press
    EXPECT_EQ(journal, (Journal{"item:enter", "item:down"}));
    // 30 pixels from the press is past the threshold, so this one move gives both beginDrag and a
    // first drag; the next move gives the second.
    events.PointerMove(0, {130, 100});
    events.PointerMove(0, {160, 120});
    ASSERT_TRUE(events.GetPointer(0)->dragging);
    events.PointerUp(0, {160, 120});
    // Released over the object that took both the press and the drag, it also clicks (handlers
    // that must not tell it from a tap read data.dragging, still true during the click).
    EXPECT_EQ(journal, (Journal{"item:enter", "item:down", "item:beginDrag", "item:drag", "item:drag",
                                "item:up", "item:click", "item:endDrag", "item:exit"}));
    EXPECT_EQ(events.GetPointer(0), nullptr);
}

TEST_F(EventSystemTest, PressedObjectGetsItsUpWhenAnotherObjectTakesTheDrag) {
    GameObject& list = RecordedImage(Canvas("Canvas", 0), "list", {0, 0, 400, 400});
    GameObject& row = ImageAt(list, "row", {0, 0, 400, 50});
    // The row takes the press and has no drag handler, so the drag is looked for further up and
    // found on the list.
    row.AddComponent<PressOnly>(journal);
    events.PointerDown(0, {100, 20});
    // A move of 60 pixels starts the list's drag and takes the press from the row. The row hears
    // its up here, before the release, and gets neither a second up nor a click later.
    events.PointerMove(0, {100, 80});
    events.PointerUp(0, {100, 80});
    EXPECT_EQ(journal, (Journal{"list:enter", "press:down", "list:beginDrag", "press:up", "list:drag",
                                "list:endDrag", "list:exit"}));
}

TEST_F(EventSystemTest, MouseHoverEntersAndExitsBelowTheCommonParent) {
    GameObject& panel = RecordedImage(Canvas("Canvas", 0), "panel", {0, 0, 400, 400});
    RecordedImage(panel, "a", {0, 0, 100, 100});
    RecordedImage(panel, "b", {200, 0, 100, 100});
    const int mouse = EventSystem::MousePointerId;
    events.PointerMove(mouse, {50, 50});
    // The panel is the parent of both images and stays hovered, so this step exits a and enters b
    // without a panel event.
    events.PointerMove(mouse, {250, 50});
    events.PointerMove(mouse, {700, 500});
    // Leaving everything exits the hovered objects in the order they were entered.
    EXPECT_EQ(journal, (Journal{"a:enter", "panel:enter", "a:exit", "b:enter", "panel:exit", "b:exit"}));
    // The mouse keeps hovering after a click; a finger leaves when it lifts.
    journal.clear();
    eng::test::TapAt(events, {50, 50}, mouse);
    EXPECT_EQ(journal, (Journal{"a:enter", "panel:enter", "a:down", "a:up", "a:click"}));
}

TEST_F(EventSystemTest, SwitchedOffEventSystemBlocksAllTaps) {
    RecordedImage(Canvas("Canvas", 0), "button", {0, 0, 400, 400});
    EXPECT_EQ(EventSystem::Current(), &events);
    events.gameObject().SetActive(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    // Has to leave no trace: the journal compared at the end holds just the press made further
    // down.
    eng::test::TapAt(events, {50, 50});
    events.gameObject().SetActive(true);
    EXPECT_EQ(EventSystem::Current(), &events);

    // Switched off in the middle of a press: the press is forgotten, its release clicks nothing.
    events.PointerDown(0, {50, 50});
    events.SetEnabled(false);
    EXPECT_EQ(EventSystem::Current(), nullptr);
    events.SetEnabled(true);
    // The release finds no press to finish, so not even an up reaches the button.
    events.PointerUp(0, {50, 50});
    EXPECT_EQ(journal, (Journal{"button:enter", "button:down"}));
}

// The current event system is the first one, in hierarchy order, that the walk over the active
// objects of the loaded scenes finds enabled: checked against that walk through switches of its
// own flag, its object's and a parent's, a move to the persistent scene, a second system ahead of
// it, and its removal.
TEST_F(EventSystemTest, TheCurrentSystemIsTheFirstOneTheSceneWalkFinds) {
    // Walks the scenes afresh at each call, which gives an independent answer to hold against
    // Current().
    const auto walked = [] {
        const auto found = eng::FindActiveComponents<EventSystem>();
        return found.empty() ? nullptr : found.front();
    };
    GameObject& holder = f.Root("Holder");
    auto& nested = holder.CreateChild("Nested").AddComponent<EventSystem>();
    // Leaves the nested system as the only one. The frame that follows lets the destruction take
    // effect, after which the fixture's events reference must not be used in this test.
    eng::Destroy(&events);
    f.Frame();
    // The steps build on each other: each starts from the state the one before it left, so their
    // order matters.
    const std::vector<std::pair<std::string, std::function<void()>>> steps = {
        {"nested under an active parent", [] {}},
        {"disabled", [&] { nested.SetEnabled(false); }},
        {"enabled again", [&] { nested.SetEnabled(true); }},
        {"parent inactive", [&] { holder.SetActive(false); }},
        {"parent active, own object inactive",
         [&] {
             // The parent comes back while the object itself goes inactive, so the system stays
             // off, now for a different reason.
             holder.SetActive(true);
             nested.gameObject().SetActive(false);
         }},
        {"own object active", [&] { nested.gameObject().SetActive(true); }},
        {"in the persistent scene", [&] { f.scenes.DontDestroyOnLoad(holder); }},
        {"a second one in the loaded scene, ahead in the walk",
         [&] { (void)f.Root("Second").AddComponent<EventSystem>(); }},
        {"the second one disabled", [&] { walked()->SetEnabled(false); }},
        {"the nested one destroyed",
         [&] {
             eng::Destroy(&nested);
             f.Frame();
         }},
    };
    for (const auto& [name, step] : steps) {
        step();
        SCOPED_TRACE(name);
        EXPECT_EQ(EventSystem::Current(), walked());
    }
    EXPECT_EQ(EventSystem::Current(), nullptr); // the only one left is disabled
}

TEST_F(EventSystemTest, WorldCollidersTakeTapsThroughCamerasWithARaycaster) {
    GameObject& cameraObject = f.Root("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<eng::Camera>();
    camera.SetOrthographic(true);
    // The size is half the height of the view: 6 units over 600 pixels, or 100 pixels a unit, with
    // the world origin at the centre of the screen.
    camera.SetOrthographicSize(3);
    GameObject& bear = f.Root("bear");
    bear.AddComponent<eng::BoxCollider>();
    bear.AddComponent<PointerRecorder>(journal, "bear");
    const Vector2 centre{400, 300};

    eng::test::TapAt(events, centre);
    EXPECT_TRUE(journal.empty()); // no raycaster on the camera yet
    cameraObject.AddComponent<eng::PhysicsRaycaster>();
    eng::test::TapAt(events, centre);
    EXPECT_EQ(journal, (Journal{"bear:enter", "bear:down", "bear:up", "bear:click", "bear:exit"}));
    const auto hit = events.Raycast(centre);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->camera, &camera);
    // The camera looks along z from -10, and the box around the origin is one unit deep, so the
    // ray meets its front face at -0.5.
    EXPECT_NEAR(hit->worldPosition.z, -0.5f, 1e-4f);

    // Interface in front of the world takes the tap first.
    ImageAt(Canvas("Hud", 0), "hud", {350, 250, 100, 100});
    EXPECT_EQ(HitAt(centre), "hud");
}

} // namespace

namespace {

// Switches the event system off when clicked, as a click that takes the input lock does.
class LockingButton : public eng::Component, public eng::IPointerClickHandler {
public:
    // Has to be set before the first click, since the handler uses it without asking.
    eng::EventSystem* events = nullptr;
    int clicks = 0;
    // Runs in the middle of the event system's own PointerUp, which must cope with being disabled
    // before it returns.
    void OnPointerClick(eng::PointerEventData&) override {
        ++clicks;
        events->SetEnabled(false);
    }
};

TEST_F(EventSystemTest, AClickThatSwitchesTheSystemOffEndsTheReleaseThere) {
    GameObject& canvas = Canvas("Canvas", 0);
    auto& button = ImageAt(canvas, "Button", {0, 0, 100, 100}).AddComponent<LockingButton>();
    button.events = &events;
    for (const int pointer : {0, EventSystem::MousePointerId}) {
        // The click of the previous round left the system disabled, and a press would go unheard.
        events.SetEnabled(true);
        events.PointerDown(pointer, {50, 50});
        events.PointerUp(pointer, {50, 50});
        EXPECT_FALSE(events.Enabled());
        // The pointer is forgotten for the mouse as well, which after an ordinary click goes on
        // hovering.
        EXPECT_EQ(events.GetPointer(pointer), nullptr);
    }
    EXPECT_EQ(button.clicks, 2);
}

} // namespace
