/*
 * Runs the element view, the cell background, the blocker overlay, the merge sound player and the
 * rectangle helpers on small scene objects. The checks read the animator, sprite, audio and
 * transform components that these classes act on, so they cover the visible result as well as the
 * stored flag. Where a result is due on a later frame, the test advances the scene by hand, and
 * the number of frames is then part of what is checked.
 */
#include <gtest/gtest.h>

#include "engine/async/Task.h"
#include "engine/audio/AudioSource.h"
#include "game/board/instructions/MergeSoundSignal.h"
#include "game/board/view/CellBackgroundBehaviour.h"
#include "game/board/view/ElementBehaviour.h"
#include "game/board/view/MergeSoundPlayer.h"
#include "game/board/view/ModificatorBehaviour.h"
#include "game/board/view/RectTransformExtensions.h"
#include "tests/game/board/view/BoardViewFixture.h"

using namespace game;
using namespace game::test;

namespace {

class ElementAndCellViewsTest : public ::testing::Test {
protected:
    eng::test::SceneFixture scene;
    // Declared after the scene, so it is built once the scene exists and torn down before it.
    ViewTemplates templates;
};

TEST_F(ElementAndCellViewsTest, PlayAnimationEndsThreeFrameEndsPlusTheStateLengthLater) {
    ElementBehaviour& view = MakeView(Element("a"));
    auto* animator = view.GetComponent<eng::Animator>();
    auto aparms = std::make_shared<ElementAnimationParameters>();
    aparms->Triggers = {"merge_item"};
    aparms->BoolParameters["isHint"] = false;
    // Set to true first, so that the false in the parameters has something to change. Both the
    // flag and the trigger are checked before a frame has run: PlayAnimation applies them during
    // the call, and the returned task covers just the waiting.
    animator->SetBool("isHint", true);

    const eng::async::Task<> played = view.PlayAnimation(aparms);
    EXPECT_FALSE(animator->GetBool("isHint"));
    EXPECT_TRUE(animator->GetBool("merge_item")) << "the trigger is set";
    // Frames of 1/16 s: frame ends 1, 2, 3, then the state's 1/8 s counted from frame 4 on.
    scene.t.Frames(4, 0.0625);
    // After frame 4 the wait has 1/16 s of its 1/8 s, so the task is still open. Frame 5 brings it
    // to 2/16 = 1/8 s and ends it.
    EXPECT_FALSE(played.IsCompleted());
    scene.t.Frame(0.0625);
    EXPECT_TRUE(played.IsCompletedSuccessfully());
}

TEST_F(ElementAndCellViewsTest, PlayAnimationWithoutParametersOrAnimatorEndsAtOnce) {
    ElementBehaviour& view = MakeView(Element("a"));
    EXPECT_TRUE(view.PlayAnimation(nullptr).IsCompleted());
    // Built by hand instead of from the template, so the object has no Animator. There is nothing
    // to wait for, and the task is complete without a frame.
    auto& bare = scene.Root("Bare").AddComponent<ElementBehaviour>();
    bare.Init(Element("a"));
    EXPECT_TRUE(bare.PlayAnimation(Bools("isHint", true)).IsCompleted());
}

TEST_F(ElementAndCellViewsTest, PlayAnimationEndsQuietlyWhenTheViewGoes) {
    ElementBehaviour& view = MakeView(Element("a"));
    const eng::async::Task<> played = view.PlayAnimation(Bools("isHint", true));
    // The view goes while its animation still waits for frame ends. The task has to end as a
    // success; if it hung or failed, code that awaits it would be stuck or broken by a view that
    // merely left the board.
    eng::Destroy(&view.gameObject());
    scene.Frames(2);
    EXPECT_TRUE(played.IsCompletedSuccessfully());
}

TEST_F(ElementAndCellViewsTest, ElementTestsReadTheElementAsGivenAndSizeAndVisibilityReachTheSprite) {
    const auto chains = Chains({{"a", "b"}});
    auto components = Movable();
    components.push_back(Blocker(std::nullopt));
    ElementBehaviour& view = MakeView(Element("a", components));
    // The blocker does its work in the frame: the draggable component given in Movable() is gone
    // from the view's list afterwards.
    scene.Frame();
    EXPECT_FALSE(view.HasComponent<IsDraggableComponent>());
    EXPECT_TRUE(view.IsMergeable(*chains)) << "a blocker does not keep an element from merging";
    EXPECT_FALSE(view.IsMovable());
    // The chain runs from a to b. An a merges with another a, but not with b, its own successor,
    // and the blocker changes neither answer.
    EXPECT_TRUE(view.CanBeMerged(*chains, *Element("a")));
    EXPECT_FALSE(view.CanBeMerged(*chains, *Element("b")));
    EXPECT_EQ(view.ElementId(), "KVL_a");

    view.SetSize(0.8f);
    EXPECT_FLOAT_EQ(view.SpriteRenderer()->Size().y, 0.8f);
    view.Hide();
    EXPECT_FALSE(view.SpriteRenderer()->Enabled());
    view.Show();
    EXPECT_TRUE(view.SpriteRenderer()->Enabled());
}

TEST_F(ElementAndCellViewsTest, CellMarksPlayTheirStateOnlyWhenTheStateChanges) {
    eng::GameObject* object = eng::Instantiate(CellTemplate);
    auto* cell = object->GetComponent<CellBackgroundBehaviour>();
    auto* animator = object->GetComponent<eng::Animator>();
    const auto state = [&] { return animator->GetCurrentAnimatorStateInfo().name; };
    EXPECT_EQ(cell->CurrentState(), BGState::None);

    // From None, the immediate mark plays "Idle". The "Uncomplete" state is played further down,
    // when MarkUncompleted leaves Complete.
    cell->MarkUncompletedImmediately();
    EXPECT_EQ(state(), "Idle");
    EXPECT_EQ(cell->CurrentState(), BGState::Uncomplete);
    cell->MarkUncompleted();
    EXPECT_EQ(state(), "Idle") << "already uncomplete: nothing plays";

    cell->MarkCompleted();
    EXPECT_EQ(state(), "Complete");
    // Moves the animation half way, so that a replay would show as a normalised time back at 0.
    animator->Advance(0.5f);
    cell->MarkCompleted();
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f)
        << "\"Complete\" is not played again";
    // The cell is already complete, so the immediate mark plays nothing and the animator stays in
    // "Complete". Once the cell has been uncompleted, the same call plays its own state.
    cell->MarkCompletedImmediately();
    EXPECT_EQ(state(), "Complete");
    cell->MarkUncompleted();
    EXPECT_EQ(state(), "Uncomplete");
    cell->MarkCompletedImmediately();
    EXPECT_EQ(state(), "CompleteImmediatly");
    EXPECT_EQ(cell->CurrentState(), BGState::Complete);
}

TEST_F(ElementAndCellViewsTest, VisualLockShowsTheLocker) {
    eng::GameObject* object = eng::Instantiate(CellTemplate);
    auto* cell = object->GetComponent<CellBackgroundBehaviour>();
    // Child 0 of the cell template is the object the lock switches on and off.
    eng::GameObject& locker = object->Child(0);
    EXPECT_FALSE(cell->IsVisualLocked());
    cell->SetIsVisualLocked(true);
    EXPECT_TRUE(cell->IsVisualLocked());
    EXPECT_TRUE(locker.ActiveSelf());
    cell->SetIsVisualLocked(false);
    EXPECT_FALSE(locker.ActiveSelf());

    // Clearing the reference shows that the flag is stored apart from the locker object, so
    // callers can rely on IsVisualLocked for cells that have nothing to show.
    cell->visualLocker = nullptr;
    cell->SetIsVisualLocked(true);
    EXPECT_TRUE(cell->IsVisualLocked()) << "without a locker the flag is still kept";
}

TEST_F(ElementAndCellViewsTest, OverlayInitialisePutsChildrenOneBelowAndSizesAll) {
    eng::GameObject& object = scene.Root("Overlay");
    object.AddComponent<eng::SpriteRenderer>();
    auto& overlay = object.AddComponent<BlockerBehaviour>();
    auto& first = object.CreateChild("A").AddComponent<eng::SpriteRenderer>();
    auto& second = object.CreateChild("B").AddComponent<eng::SpriteRenderer>();
    // This child has no sprite renderer and must be passed over without trouble. The grandchild
    // below has one, but lies too deep and keeps its order of 0.
    object.CreateChild("Empty");
    eng::SpriteRenderer& grandchild =
        first.gameObject().CreateChild("Deeper").AddComponent<eng::SpriteRenderer>();

    // The overlay's own sprite gets the given order, 12, and its direct children 12 - 1 = 11, so
    // they draw behind it. The size goes to all of them alike.
    overlay.Initialize(12, {0.7f, 0.7f});
    EXPECT_EQ(object.GetComponent<eng::SpriteRenderer>()->SortingOrder(), 12);
    EXPECT_EQ(first.SortingOrder(), 11);
    EXPECT_EQ(second.SortingOrder(), 11);
    EXPECT_FLOAT_EQ(second.Size().x, 0.7f);
    EXPECT_EQ(grandchild.SortingOrder(), 0) << "only direct children";

    overlay.Hide();
    EXPECT_FALSE(object.GetComponent<eng::SpriteRenderer>()->Enabled());
    EXPECT_FALSE(first.Enabled());
    overlay.Show();
    EXPECT_TRUE(second.Enabled());
}

TEST_F(ElementAndCellViewsTest, MergeSoundPlaysFromTheStartOnEveryMergeWhileThePlayerExists) {
    eng::GameObject& object = scene.Root("Sound");
    auto& source = object.AddComponent<eng::AudioSource>();
    source.SetClip(eng::AudioClip::Create("merge", 1));
    auto& player = object.AddComponent<MergeSoundPlayer>();
    player.audioSource = &source;
    source.Play();
    // Playback stands at 0.5 when the signal comes, so a time of 0 afterwards proves a restart and
    // not a source left running.
    source.Advance(0.5f);
    MergeSoundSignal::OnMerge().OnNext(0);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Time(), 0) << "from the start";

    // The player listens until it is destroyed, not until it is disabled. Tying the subscription
    // to the enabled state would break this.
    player.SetEnabled(false);
    source.Stop();
    MergeSoundSignal::OnMerge().OnNext(0);
    EXPECT_TRUE(source.IsPlaying()) << "a disable does not stop it";
    source.Stop();
    // The signal is reached without an instance and outlives the player. The subscription must end
    // with the object, or the last OnNext would act on a destroyed audio source.
    eng::Destroy(&object);
    scene.Frame();
    MergeSoundSignal::OnMerge().OnNext(0); // nothing left to play
}

TEST_F(ElementAndCellViewsTest, RectTransformExtensionsMeasureTheWorldRectangle) {
    eng::GameObject& object = scene.Root("Rect");
    auto& rect = object.AddComponent<eng::RectTransform>();
    rect.SetSizeDelta({200, 100});
    // A position away from the origin tells the centre apart from the size: the width and height
    // stay 200 and 100, while the centre follows the position, z included.
    object.transform().SetPosition({50, 60, 7});
    EXPECT_FLOAT_EQ(RectTransformExtensions::CalculateWorldWidth(rect), 200);
    EXPECT_FLOAT_EQ(RectTransformExtensions::CalculateWorldHeight(rect), 100);
    const eng::Vector3 centre = RectTransformExtensions::CalculateWorldCenter(rect);
    EXPECT_FLOAT_EQ(centre.x, 50);
    EXPECT_FLOAT_EQ(centre.y, 60);
    EXPECT_FLOAT_EQ(centre.z, 7);
}

} // namespace
