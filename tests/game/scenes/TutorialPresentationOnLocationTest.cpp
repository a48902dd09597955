/*
 * Runs the tutorial preview on a real location and checks the whole round trip of one main screen
 * button. A debug console action starts the preview, which gives the button a canvas of its own,
 * so that it is drawn above the darkness, and points a hand at it. The drawing order is read from
 * the collected UI graphics and not only from the sorting numbers. A tap sent through the event
 * system then ends the step, after which the button must have lost what was added and the preview
 * must be gone.
 */
#include <gtest/gtest.h>

#include "engine/debug/DebugConsole.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputReplay.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiGraphics.h"
#include "game/gui/ui/Button.h"
#include "game/scenes/TutorialPresentationDebugger.h"
#include "game/tutorials/presentation/AutoResetInPrefabUsage.h"
#include "game/tutorials/presentation/HandView.h"
#include "game/tutorials/presentation/TutorialCharacterDialog.h"
#include "game/tutorials/presentation/TutorialPreviewView.h"
#include "game/tutorials/presentation/VignetteView.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/UiTestUtil.h"

namespace game {
namespace {

using Console = eng::debug::DebugConsole;

TEST(TutorialPresentationOnLocationTest, PreviewLiftsTheButtonUnderTheHandAndPutsEverythingBack) {
    test::GameFixture f;
    ASSERT_NE(f.StartOnLocation(), nullptr);
    eng::GameObject* settings = eng::InputReplay::FindByPath(TutorialPresentationDebugger::TargetPath);
    ASSERT_NE(settings, nullptr);
    // The button has no canvas of its own at first, so the one found later can only have come with
    // the preview.
    ASSERT_EQ(settings->GetComponent<eng::Canvas>(), nullptr);

    ASSERT_TRUE(
        Console::Invoke(TutorialPresentationDebugger::Category, TutorialPresentationDebugger::PreviewAction));
    // The handler starts in the next frame and makes its view.
    f.Frames(1);
    auto* lifted = settings->GetComponent<eng::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_EQ(lifted->SortingLayerName(), "Tutorial");
    // The layer and the order together lift the button over the dialog, yet keep it below the
    // hand's 3000.
    EXPECT_EQ(lifted->SortingOrder(), 1001);
    // A nested canvas needs its own raycaster, or the lifted button would not receive pointer
    // events.
    EXPECT_NE(settings->GetComponent<eng::GraphicRaycaster>(), nullptr);
    // Gives the vignette time to fade in, as full opacity is expected below.
    f.Frames(30);

    eng::GameObject* view = eng::InputReplay::FindByPath("PopupOpeners/TutorialPreview/TutorialPreview");
    ASSERT_NE(view, nullptr);
    auto& preview = *view->GetComponent<TutorialPreviewView>();
    EXPECT_EQ(preview.vignette->visibleCanvas->Alpha(), 1);
    EXPECT_TRUE(preview.vignette->BlocksRaycasts());
    EXPECT_FALSE(preview.dialog->IsHidden());
    auto* handCanvas = preview.hand->GetComponent<eng::Canvas>();
    ASSERT_NE(handCanvas, nullptr);
    // The hand's template tells instance resets to leave the hand's view component be.
    auto* reset = preview.hand->GetComponent<AutoResetInPrefabUsage>();
    ASSERT_NE(reset, nullptr);
    EXPECT_TRUE(reset->withChilds);
    EXPECT_EQ(reset->IgnoredComponents(), (std::vector<eng::Component*>{preview.hand}));
    EXPECT_EQ(handCanvas->SortingOrder(), 3000);
    // The hand points at the middle of the lifted button.
    const eng::Rect button = settings->GetComponent<eng::RectTransform>()->WorldRect();
    // Only the horizontal position is compared, within half a unit. For a button at x 100 with a
    // width of 80, the hand would have to stand at 140.
    EXPECT_NEAR(preview.hand->transform().Position().x, button.x + button.width / 2, 0.5);

    // Back to front as the window draws them: the darkness, the dialog, the lifted button, the hand.
    const auto drawn = eng::CollectUiGraphics();
    // Gives an object's place in the drawing list, where a higher index is drawn later and so lies
    // on top; -1 means that it is not drawn at all.
    const auto position = [&drawn](const eng::GameObject* object) {
        for (size_t i = 0; i < drawn.size(); ++i)
            if (&drawn[i].graphic->gameObject() == object) return static_cast<int>(i);
        return -1;
    };
    const int darkness =
        position(eng::InputReplay::FindByPath("PopupOpeners/TutorialPreview/TutorialPreview/Vignette/Back"));
    const int dialog =
        position(eng::InputReplay::FindByPath("PopupOpeners/TutorialPreview/TutorialPreview/Dialog/Panel"));
    const int counters = position(eng::InputReplay::FindByPath("MainScreen/MainScreen/Counters/Energy"));
    const int settingsAt = position(settings);
    const int hand = position(&preview.hand->gameObject());
    // A missing object gives -1, which would pass as "drawn before" the others. With the counters
    // known to be at 0 or more, the chain of comparisons also proves that each later object is
    // present.
    ASSERT_GE(counters, 0);
    ASSERT_GE(settingsAt, 0);
    EXPECT_LT(counters, darkness);
    EXPECT_LT(darkness, dialog);
    EXPECT_LT(dialog, settingsAt);
    EXPECT_LT(settingsAt, hand);

    // A tap on the darkness ends the step; the button goes back under the main screen's canvas.
    Button::SetLastClickTime(Button::NeverClicked);
    ASSERT_NE(eng::EventSystem::Current(), nullptr);
    // Unlike a direct ProcessClick, this tap passes through the raycasts, so it also depends on
    // the darkness catching it.
    eng::test::TapAt(*eng::EventSystem::Current(), {540, 900});
    f.Frames(60);
    // From here only the button itself is looked at; the preview's objects were removed with the
    // view, so the references to them must not be used any more.
    EXPECT_EQ(settings->GetComponent<eng::Canvas>(), nullptr);
    EXPECT_EQ(settings->GetComponent<eng::GraphicRaycaster>(), nullptr);
    EXPECT_EQ(eng::InputReplay::FindByPath("PopupOpeners/TutorialPreview"), nullptr);
    // The click time outlives this fixture, so it is reset once more, lest the tap above hold back
    // the first click of a following test.
    Button::SetLastClickTime(Button::NeverClicked);
}

} // namespace
} // namespace game
