/*
 * Exercises a single popup without a controller: the order of its hooks and notifications, the
 * sorting of its nested canvases, and its render mode. Build supplies a plain popup with two
 * nested canvases, while HookedPopup writes into the same list of lines as PopupJournal, so hooks,
 * notifications and visual states can be compared as one sequence. The popup's references have to
 * be wired before the first Show, because the hooks and the journal use them without a null check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/Subject.h"
#include "engine/ui/Canvas.h"
#include "game/gui/popups/BasePopup.h"
#include "game/gui/ui/Button.h"
#include "game/gui/visual/VisualController.h"
#include "tests/game/gui/popups/PopupJournal.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

struct Built {
    BasePopup* popup;
    eng::Canvas* nested;
    eng::Canvas* second;
};

// The layer name is set on the root canvas alone, so a nested canvas that later reports "Popups"
// must have received it from the popup.
Built Build(eng::test::SceneFixture& s) {
    eng::GameObject& root = s.Root("Popup");
    root.AddComponent<eng::Canvas>().SetSortingLayerName("Popups");
    auto& popup = root.AddComponent<BasePopup>();
    auto& nested = root.CreateChild("Nested").AddComponent<eng::Canvas>();
    nested.SetSortingOrder(5);
    auto& second = root.CreateChild("Second").AddComponent<eng::Canvas>();
    // The search runs once both children exist; canvases added after it would be missing from
    // innerCanvasList.
    popup.FindCanvases();
    return {&popup, &nested, &second};
}

using test::Journal;

// A popup that writes its hooks, holds a subscription and a token of its showing, and tells what
// became of them when it hides.
class HookedPopup final : public BasePopup {
public:
    // Both pointers are borrowed and must be set before the popup is shown, since OnShowing writes
    // through them at once.
    Journal* journal = nullptr;
    eng::rx::Subject<int>* pings = nullptr;

protected:
    void OnShowing(bool isImmediately) override {
        journal->push_back(isImmediately ? "OnShowing at once" : "OnShowing");
        // Handing the subscription to _disposable and taking the token from _ct ties both to this
        // showing. The popup is expected to end them itself when it hides; nothing in this class
        // does so.
        pings->AsObservable().Subscribe([this](int) { journal->push_back("ping"); }).AddTo(_disposable);
        _token = _ct.Token();
    }
    void OnShown(bool) override { journal->push_back("OnShown"); }
    void OnHiding(bool) override {
        journal->push_back("OnHiding");
        // A probe: if the subscription were still alive here, a "ping" line would follow
        // "OnHiding". Its absence from the expected list proves that the cleanup runs before this
        // hook.
        pings->OnNext(1);
        if (_token.IsCancellationRequested()) journal->push_back("token cancelled");
    }
    void OnHidden(bool) override { journal->push_back("OnHidden"); }
    void OnCloseButton() override {
        journal->push_back("close pressed");
        // The base call is what closes the popup; without it the journal would stop at "close
        // pressed".
        BasePopup::OnCloseButton();
    }

private:
    eng::async::CancellationToken _token;
};

} // namespace

TEST(BasePopupTest, TheHooksRunAroundTheStatesAndTheShowingsSubscriptionsAndTokenEndAsItHides) {
    eng::test::SceneFixture s;
    eng::GameObject& root = s.Root("Popup");
    root.AddComponent<eng::Canvas>();
    auto& popup = root.AddComponent<HookedPopup>();
    // The journal's constructor adds its probe to visualController->tweeners, so the controller
    // has to be assigned first.
    popup.visualController = &root.AddComponent<VisualController>();
    popup.closeButton = &root.CreateChild("Close").AddComponent<Button>();
    test::PopupJournal journal(popup);
    eng::rx::Subject<int> pings;
    popup.journal = &journal.lines;
    popup.pings = &pings;
    // Presses are a second apart: the buttons take no quicker ones.
    const auto press = [&s, &popup] {
        // One click followed by 20 frames of 0.05 s, which is 1 s, so the next press is not
        // refused for coming too soon.
        popup.closeButton->ProcessClick();
        for (int i = 0; i < 20; ++i)
            s.t.Frame(0.05f);
    };

    // Pressed before it shows, the close button does nothing.
    press();
    // The result is dropped because the steps finish within the call; the ping right after it
    // already finds the showing's subscription.
    eng::async::Forget(popup.Show(false));
    pings.OnNext(1);
    press();
    EXPECT_EQ(journal.lines,
              (Journal{"showing", "OnShowing", "play show", "OnShown", "showed", "ping", "close pressed",
                       "hiding", "OnHiding", "token cancelled", "play hide", "OnHidden", "hidden"}));
    // Hidden, neither the close button nor the showing's subscription answers.
    journal.lines.clear();
    press();
    pings.OnNext(1);
    EXPECT_TRUE(journal.lines.empty());
}

TEST(BasePopupTest, SettingTheCurrentOrderStillMovesNestedCanvasesOntoTheRootLayer) {
    eng::test::SceneFixture s;
    const Built b = Build(s);
    ASSERT_EQ(b.popup->innerCanvasList.size(), 2u);
    // With a root order of 0 the nested canvas keeps 0 + 5 = 5, so the number alone would not show
    // that anything ran. The override flag and the layer name do.
    b.popup->SetOrder(0);
    EXPECT_EQ(b.nested->SortingOrder(), 5);
    EXPECT_TRUE(b.nested->OverrideSorting());
    EXPECT_EQ(b.nested->SortingLayerName(), "Popups");
}

TEST(BasePopupTest, EnabledCanvasesSkipsADestroyedEntry) {
    eng::test::SceneFixture s;
    const Built b = Build(s);
    // The frame lets the destruction take effect. innerCanvasList was filled earlier and is not
    // searched again, so the call below has to get past the dead entry and still reach the root
    // and the first canvas.
    eng::Destroy(&b.second->gameObject());
    s.Frame();
    b.popup->SetEnabledCanvases(false);
    EXPECT_FALSE(b.popup->RootCanvas()->Enabled());
    EXPECT_FALSE(b.nested->Enabled());
}

TEST(BasePopupTest, InitializeSwitchesToTheCameraModeUnlessTheTemplateKeepsItsOwn) {
    eng::test::SceneFixture s;
    for (const bool keep : {false, true}) {
        const Built b = Build(s);
        b.popup->configureOverrideModeFromPrefab = keep;
        b.popup->Initialize();
        EXPECT_EQ(b.popup->RootCanvas()->GetRenderMode(),
                  keep ? eng::RenderMode::ScreenSpaceOverlay : eng::RenderMode::ScreenSpaceCamera);
    }
}

TEST(BasePopupTest, SynchronousStepsRunTheWholeSequenceWithinTheCall) {
    eng::test::SceneFixture s;
    const Built b = Build(s);
    std::vector<std::string> seen;
    auto a = b.popup->OnPopupStartShowing().Subscribe([&](IPopup*) { seen.push_back("start"); });
    auto c = b.popup->OnPopupShowed().Subscribe([&](IPopup*) { seen.push_back("showed"); });
    // Build assigns no visual controller, so no step has anything to wait for and the task is
    // complete on return, with no frame run.
    auto show = b.popup->Show(false);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "showed"}));
}
