/*
 * Lifts interface elements above their surroundings by means of a sorting canvas and checks that
 * disposing the returned handle puts things back. The fixture builds one overlay canvas with an
 * image on it, and the tests add covers, lists or a hand to the same scene. Tests that expect a
 * component to be gone dispose first, run a frame and only then look. The drag block is judged the
 * same way, by its effect while held and after release. The last two tests build scenes of their
 * own, one to map a world point to the interface and one to fade a canvas group.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "game/gui/common/PointedElements.h"
#include "game/tutorials/presentation/DenyScrollExtenstion.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialHelpers.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/UiTestUtil.h"

namespace {

using game::TutorialHelpers::Overlay;

class OverlayTest : public ::testing::Test {
protected:
    // The element gets an image but no canvas, so each test picks which path it meets: borrowing a
    // canvas that is already there or adding a new one.
    void SetUp() override {
        canvasRoot = &f.Root("Canvas");
        eng::test::MakeOverlayCanvas(*canvasRoot);
        element = &canvasRoot->CreateChild("Element");
        eng::test::MakeImageAt(*element, {100, 100, 200, 200});
    }

    eng::test::SceneFixture f;
    eng::GameObject* canvasRoot = nullptr;
    eng::GameObject* element = nullptr;
};

TEST_F(OverlayTest, ExistingCanvasGetsItsSortingBackExactly) {
    // The three values set here all differ from what the lift writes (false against true, Popups
    // against Tutorial, 5 against 1001), so a setting that is not restored cannot pass unnoticed.
    auto& own = element->AddComponent<eng::Canvas>();
    own.SetOverrideSorting(false);
    own.SetSortingLayerName("Popups");
    own.SetSortingOrder(5);
    // Counted with the canvas already in place: a lift that borrows it must add nothing, not even
    // a raycaster.
    const size_t components = element->ComponentCount();

    auto lift = Overlay(element);
    EXPECT_TRUE(own.OverrideSorting());
    EXPECT_EQ(own.SortingLayerName(), "Tutorial");
    EXPECT_EQ(own.SortingOrder(), 1001);
    EXPECT_EQ(element->ComponentCount(), components);

    lift->Dispose();
    EXPECT_FALSE(own.OverrideSorting());
    EXPECT_EQ(own.SortingLayerName(), "Popups");
    EXPECT_EQ(own.SortingOrder(), 5);

    // A second undo, even after the element was lifted anew by someone else, changes nothing.
    own.SetSortingOrder(77);
    // 77 is neither the saved 5 nor the lifted 1001, so a repeated restore would show. The frame
    // gives a delayed removal the time to show as well.
    lift->Dispose();
    f.Frame();
    EXPECT_EQ(own.SortingOrder(), 77);
    EXPECT_EQ(element->ComponentCount(), components);
}

TEST_F(OverlayTest, ElementWithoutCanvasGetsOneAndTheReceiverGoesFirst) {
    auto lift = Overlay(element, "Tutorial", 1002);
    auto* canvas = element->GetComponent<eng::Canvas>();
    auto* raycaster = element->GetComponent<eng::GraphicRaycaster>();
    ASSERT_NE(canvas, nullptr);
    ASSERT_NE(raycaster, nullptr);
    EXPECT_TRUE(canvas->OverrideSorting());
    EXPECT_EQ(canvas->SortingOrder(), 1002);
    EXPECT_EQ(canvas->EffectiveSortingLayerValue(), eng::SortingLayer::GetLayerValueFromName("Tutorial"));

    // The cast to the concrete handle gives access to the removal list, whose order matters: the
    // raycaster at 0 goes before the canvas at 1.
    const auto* destroyer = dynamic_cast<game::CanvasDestroyerDisposable*>(lift.get());
    ASSERT_NE(destroyer, nullptr);
    ASSERT_EQ(destroyer->ComponentsToRemove().size(), 2u);
    EXPECT_EQ(destroyer->ComponentsToRemove()[0].Get(), raycaster);
    EXPECT_EQ(destroyer->ComponentsToRemove()[1].Get(), canvas);

    // The count is static and not tied to a scene, so an exact 1 also relies on earlier tests in
    // the process having released their lifts.
    EXPECT_EQ(game::PointedElements::Count(), 1) << "a lifted element is a pointed one";
    lift->Dispose();
    // The count falls inside Dispose itself, while the components are looked for only after the
    // next frame.
    EXPECT_EQ(game::PointedElements::Count(), 0);
    f.Frame();
    EXPECT_EQ(element->GetComponent<eng::Canvas>(), nullptr);
    EXPECT_EQ(element->GetComponent<eng::GraphicRaycaster>(), nullptr);
    // Only what the lift added may go; the image was there before it. The second Dispose below
    // must neither remove more nor count down again.
    EXPECT_NE(element->GetComponent<eng::Image>(), nullptr);
    lift->Dispose();
    f.Frame();
    EXPECT_NE(element->GetComponent<eng::Image>(), nullptr);
    EXPECT_EQ(game::PointedElements::Count(), 0) << "counted once";
}

TEST_F(OverlayTest, LiftedElementDrawsAndTakesTapsAboveAHigherRootCanvas) {
    // Tutorial is listed after Popups, and the lift's order of 1001 also exceeds the cover's 500,
    // so both the layer and the number favour the lifted element.
    eng::SortingLayer::Define({"Default", "Popups", "Tutorial"});
    eng::GameObject& cover = f.Root("Cover");
    eng::test::MakeOverlayCanvas(cover, 500).SetSortingLayerName("Popups");
    eng::test::MakeImageAt(cover.CreateChild("Dark"), {0, 0, 1080, 1920});
    auto& events = f.Root("Events").AddComponent<eng::EventSystem>();
    f.Frame();
    // Proves that the cover really takes this point before the lift; without it the next check
    // would also pass with a cover that catches nothing.
    EXPECT_EQ(events.Raycast({150, 150})->gameObject.Get(), &cover.Child(0));

    auto lift = Overlay(element);
    // No frame runs between the lift and this raycast, so the new sorting has to count at once.
    EXPECT_EQ(events.Raycast({150, 150})->gameObject.Get(), element);
    lift->Dispose();
    f.Frame();
    EXPECT_EQ(events.Raycast({150, 150})->gameObject.Get(), &cover.Child(0));
}

TEST_F(OverlayTest, MissingElementIsRefusedByEveryForm) {
    eng::GameObject& plain = f.Root("NoRect");
    eng::test::LogCapture log;
    // The casts choose between the GameObject and Component overloads, which a bare nullptr would
    // leave ambiguous. The last entry is a real object, refused because it has no rect.
    std::vector<game::TutorialHandle> handles{
        Overlay(static_cast<eng::GameObject*>(nullptr)), Overlay(static_cast<eng::Component*>(nullptr)),
        Overlay(static_cast<eng::GameObject*>(nullptr), "Tutorial", 1002),
        Overlay(static_cast<eng::Component*>(nullptr), "Tutorial", 1002), Overlay(&plain)};
    // One error for each refused call, five in all. The capture is opened before the calls so that
    // none is missed.
    EXPECT_EQ(log.sink().Count(eng::LogLevel::Error), handles.size());
    EXPECT_TRUE(log.Has(eng::LogLevel::Error, "Empty element for overlay"));
    // A refusal still returns a handle, so callers can dispose it without a null check.
    for (const auto& handle : handles) {
        ASSERT_NE(handle, nullptr);
        handle->Dispose();
    }
    EXPECT_EQ(plain.GetComponent<eng::Canvas>(), nullptr);
}

TEST_F(OverlayTest, StopDragTakesDragsUntilDisposed) {
    eng::GameObject& list = canvasRoot->CreateChild("List");
    eng::test::PlaceRect(list, {0, 0, 1080, 1000});
    std::vector<std::string> journal;
    // The recorder sits on the list, the parent of the card, so it hears a drag that starts on the
    // card and is passed up.
    list.AddComponent<eng::test::PointerRecorder>(journal, "list");
    eng::GameObject& card = list.CreateChild("Card");
    eng::test::MakeImageAt(card, {100, 100, 200, 200});
    auto& events = f.Root("Events").AddComponent<eng::EventSystem>();
    f.Frame();

    // Presses on the card, moves 250 units along y and releases. Clearing the journal first lets
    // each run be judged by its own entries.
    const auto drag = [&] {
        journal.clear();
        events.PointerDown(0, {150, 150});
        events.PointerMove(0, {150, 400});
        events.PointerUp(0, {150, 400});
    };
    auto block = game::DenyScrollExtenstion::StopDrag(card);
    drag();
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "list:beginDrag") == journal.end());
    block->Dispose();
    f.Frame();
    // The same gesture must now reach the list. This shows that the block stopped the first one,
    // not a recorder that hears nothing.
    drag();
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "list:beginDrag") != journal.end());
    block->Dispose();
}

TEST_F(OverlayTest, HandIsLiftedOneFrameAfterEnableUnlessDisabledMeanwhile) {
    eng::GameObject& hand = canvasRoot->CreateChild("Hand");
    // Switched off before the view is added, so the first enable happens at the moment the test
    // chooses.
    hand.SetActive(false);
    eng::test::MakeImageAt(hand, {0, 0, 100, 100});
    auto& view = hand.AddComponent<game::HandView>();
    view.SortingLayer = "Tutorial";

    hand.SetActive(true);
    EXPECT_EQ(hand.GetComponent<eng::Canvas>(), nullptr);
    // Disabled before a frame could run: the pending lift has to be dropped, and two frames later
    // there is still no canvas.
    hand.SetActive(false);
    f.Frames(2);
    EXPECT_EQ(hand.GetComponent<eng::Canvas>(), nullptr);

    hand.SetActive(true);
    f.Frame();
    auto* canvas = hand.GetComponent<eng::Canvas>();
    ASSERT_NE(canvas, nullptr);
    // The test sets only the layer, so the order 3000 comes from the view's own default.
    EXPECT_EQ(canvas->SortingOrder(), 3000);
    EXPECT_EQ(canvas->SortingLayerName(), "Tutorial");
    EXPECT_TRUE(canvas->OverrideSorting());

    hand.SetActive(false);
    f.Frame();
    EXPECT_EQ(hand.GetComponent<eng::Canvas>(), nullptr);
    EXPECT_EQ(view.Lift(), nullptr);
}

TEST(TutorialHelpersTest, World2UIMapsTheGameCentreToTheInterfaceCentre) {
    eng::test::SceneFixture f;
    eng::GameObject& gameRoot = f.Root("GameCamera");
    gameRoot.transform().SetPosition({40, -10, -50});
    auto& gameCamera = gameRoot.AddComponent<eng::Camera>();
    eng::GameObject& uiRoot = f.Root("UICamera");
    uiRoot.transform().SetPosition({540, 960, -100});
    auto& uiCamera = uiRoot.AddComponent<eng::Camera>();
    uiCamera.SetOrthographic(true);
    uiCamera.SetOrthographicSize(960);

    // The point lies 50 units straight ahead of the game camera, hence in the middle of its view,
    // which maps to the interface camera's centre at (540, 960). The last argument comes back
    // untouched as z, so 7 is compared exactly. Cameras placed off the origin would expose a
    // mapping that ignores their positions.
    const eng::Vector3 centre = game::TutorialHelpers::World2UI({40, -10, 0}, uiCamera, gameCamera, 7);
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 960, 1e-3);
    EXPECT_EQ(centre.z, 7);
}

TEST(TutorialHelpersTest, AffectCanvasFadesOnRealTimeAndLeavesTheObjectAlone) {
    eng::test::SceneFixture f;
    eng::GameObject& object = f.Root("Group");
    auto& group = object.AddComponent<eng::CanvasGroup>();
    group.SetAlpha(1);
    // With the scale at 0 a fade on game time would never move. Three frames of 0.05 s leave it
    // unfinished at 0.15 s, and three more complete it by 0.3 s.
    f.t.app().SetTimeScale(0);
    auto fade = game::TutorialHelpers::AffectCanvas(&group, 0);
    f.t.Frames(3, 0.05);
    EXPECT_FALSE(fade.IsCompleted());
    EXPECT_LT(group.Alpha(), 1);
    f.t.Frames(3, 0.05);
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_TRUE(object.ActiveSelf());
}

} // namespace
