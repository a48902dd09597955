/*
 * Shows and hides a tutorial character's dialog and checks the handle that ties each showing to
 * its own end. Show fills in a handle; hiding through that handle or through the dialog ends the
 * showing, and from then on the old handle has no power over a later one. Fades and the skip delay
 * advance only when a test runs frames, so a test can stop in the middle of either and look at the
 * alphas.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/rx/CompositeDisposable.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gui/ui/Button.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"
#include "tests/support/SceneTestUtil.h"
#include "tests/support/UiTestUtil.h"

namespace {

using game::TutorialCharacterDialog;
using Handle = std::shared_ptr<TutorialCharacterDialog::HideHandler>;

class TutorialCharacterDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last click time is static and shared by all buttons, so a click from an earlier test
        // could otherwise affect this one. TearDown resets it for the tests that follow.
        game::Button::SetLastClickTime(game::Button::NeverClicked);
        // The scope stays open until SetUp returns, so the dialog has all its groups, its button
        // and its delay before the build ends.
        eng::SceneManager::BuildScope build(f.scenes);
        eng::GameObject& root = f.Root("Dialog");
        eng::test::MakeOverlayCanvas(root);
        main = &root.AddComponent<eng::CanvasGroup>();
        dialog = &root.AddComponent<TutorialCharacterDialog>();
        // One second, which is why the tests tap at 0.5 s and again at 1.1 s, on either side of
        // it.
        dialog->allowSkipDelay = 1;
        dialog->characterCanvasGroup = &Group(root, "Character");
        dialog->textCanvasGroup = &Group(root, "Text");
        eng::GameObject& skip = root.CreateChild("Skip");
        dialog->skipCanvasGroup = &skip.AddComponent<eng::CanvasGroup>();
        eng::test::MakeImageAt(skip.CreateChild("Button"), {0, 0, 100, 100});
        dialog->skipButton = &skip.Child(0).AddComponent<game::Button>();
        dialog->OnSkip().Subscribe([this](const bool&) { ++skips; }).AddTo(subs);
    }
    void TearDown() override { game::Button::SetLastClickTime(game::Button::NeverClicked); }

    static eng::CanvasGroup& Group(eng::GameObject& root, const std::string& name) {
        return root.CreateChild(name).AddComponent<eng::CanvasGroup>();
    }
    // Runs 20 frames per second of 0.05 s each; the added 0.5 rounds to the nearest frame, so 0.15
    // s gives 3 frames even if the product falls slightly short.
    void Seconds(double seconds) { f.t.Frames(static_cast<int>(seconds * 20 + 0.5), 0.05); }
    void TapSkip() {
        // Cleared before each tap so that two taps in a row, with no time between them, both
        // count.
        game::Button::SetLastClickTime(game::Button::NeverClicked);
        dialog->skipButton->ProcessClick();
    }

    eng::test::SceneFixture f;
    eng::CanvasGroup* main = nullptr;
    TutorialCharacterDialog* dialog = nullptr;
    int skips = 0;
    // Declared last and therefore destroyed first: the subscription captures this and must end
    // before the counter it increments.
    eng::rx::CompositeDisposable subs;
};

TEST_F(TutorialCharacterDialogTest, StartsHiddenAndFadesInWithTheSkipLast) {
    EXPECT_TRUE(dialog->IsHidden());
    EXPECT_EQ(main->Alpha(), 0);
    EXPECT_FALSE(main->BlocksRaycasts());
    EXPECT_FALSE(dialog->skipCanvasGroup->Interactable());

    Handle hide;
    dialog->Show(hide);
    ASSERT_NE(hide, nullptr);
    EXPECT_EQ(main->Alpha(), 1);
    EXPECT_TRUE(main->BlocksRaycasts());
    // At 0.4 s the character and the text are fully in, while the skip still waits for its
    // one-second delay. By 1.4 s it has faded in too.
    Seconds(0.4);
    EXPECT_EQ(dialog->characterCanvasGroup->Alpha(), 1);
    EXPECT_EQ(dialog->textCanvasGroup->Alpha(), 1);
    EXPECT_EQ(dialog->skipCanvasGroup->Alpha(), 0);
    EXPECT_TRUE(dialog->skipCanvasGroup->BlocksRaycasts()) << "early taps are swallowed";
    EXPECT_FALSE(dialog->skipCanvasGroup->Interactable());
    Seconds(1);
    EXPECT_EQ(dialog->skipCanvasGroup->Alpha(), 1);
    EXPECT_TRUE(dialog->skipCanvasGroup->Interactable());
}

TEST_F(TutorialCharacterDialogTest, SkipCountsOnlyAfterTheDelayAndWhileShown) {
    Handle hide;
    dialog->Show(hide);
    Seconds(0.5);
    TapSkip();
    EXPECT_EQ(skips, 0);
    Seconds(0.6);
    TapSkip();
    TapSkip();
    EXPECT_EQ(skips, 2);
    (void)hide->Hide(true);
    TapSkip();
    EXPECT_EQ(skips, 2);
}

TEST_F(TutorialCharacterDialogTest, ReShowUsesUpTheOldHandleAndShowsTheContentAtOnce) {
    Handle first;
    dialog->Show(first);
    Seconds(0.5);
    Handle second;
    // Shown again without a hide in between: the content jumps to full alpha in the call instead
    // of fading in a second time.
    dialog->Show(second);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsUsedUp());
    EXPECT_FALSE(dialog->IsHidden());
    EXPECT_EQ(main->Alpha(), 1);
    EXPECT_EQ(dialog->characterCanvasGroup->Alpha(), 1);
    EXPECT_EQ(dialog->textCanvasGroup->Alpha(), 1);

    // The old handle belongs to the ended showing: it no longer hides the dialog.
    EXPECT_TRUE(first->Hide(false).IsCompleted());
    first->Dispose();
    EXPECT_FALSE(dialog->IsHidden());
}

TEST_F(TutorialCharacterDialogTest, SecondAnimatedHideReturnsAtOnce) {
    Handle hide;
    dialog->Show(hide);
    Seconds(1.5);
    auto fade = hide->Hide(false);
    // The second call does not join the running fade. It is complete at once, so only the first
    // result tells when the dialog is really gone.
    auto again = hide->Hide(false);
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_FALSE(fade.IsCompleted());
    // The dialog counts as hidden from the moment the hide starts, not from the end of its fade.
    EXPECT_TRUE(dialog->IsHidden());
    Seconds(0.2);
    EXPECT_FALSE(fade.IsCompleted());
    EXPECT_GT(dialog->characterCanvasGroup->Alpha(), 0);
    // Still visible at 0.2 s and finished by 0.35 s, so the hide fade ends somewhere between the
    // two.
    Seconds(0.15);
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_EQ(main->Alpha(), 0);
    EXPECT_FALSE(main->BlocksRaycasts());
    EXPECT_FALSE(dialog->skipCanvasGroup->Interactable());
    hide->Dispose();
    EXPECT_TRUE(dialog->Hide(false).IsCompleted());
}

TEST_F(TutorialCharacterDialogTest, ShowDuringAnAnimatedHideFadesInFromZero) {
    Handle hide;
    dialog->Show(hide);
    Seconds(1.5);
    auto fade = hide->Hide(false);
    Seconds(0.1);
    Handle next;
    dialog->Show(next);
    // The interrupted hide must complete, or whoever awaits it would be left hanging. The
    // character then starts from 0, not from where the hide had brought it.
    EXPECT_TRUE(fade.IsCompleted());
    EXPECT_EQ(dialog->characterCanvasGroup->Alpha(), 0);
    EXPECT_EQ(main->Alpha(), 1);
    Seconds(0.4);
    EXPECT_EQ(dialog->characterCanvasGroup->Alpha(), 1);
}

TEST_F(TutorialCharacterDialogTest, DialogHideEndsTheShowingForItsHandle) {
    Handle hide;
    dialog->Show(hide);
    int released = 0;
    // Something tied to the handle is released once, even when the hide comes through the dialog
    // and not through the handle.
    hide->AddToHide(eng::rx::Disposable::Create([&released] { ++released; }).Release());
    (void)dialog->Hide(true);
    EXPECT_TRUE(hide->IsUsedUp());
    EXPECT_EQ(released, 1);

    Handle next;
    dialog->Show(next);
    hide->Dispose();
    EXPECT_FALSE(dialog->IsHidden()) << "an old handle never hides a later showing";
    next->Dispose();
    EXPECT_TRUE(dialog->IsHidden());
}

TEST_F(TutorialCharacterDialogTest, HandleOfADestroyedDialogCompletesAtOnce) {
    Handle hide;
    dialog->Show(hide);
    eng::Destroy(&dialog->gameObject());
    // The frame lets the destruction take effect. The handle outlives its dialog and has to answer
    // without it.
    f.Frame();
    EXPECT_TRUE(hide->Hide(false).IsCompleted());
    hide->Dispose();
}

} // namespace
