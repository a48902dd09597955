#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "game/gui/popups/BasePopup.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

struct Built {
    BasePopup* popup;
    eng::Canvas* nested;
    eng::Canvas* second;
};

Built Build(eng::test::SceneFixture& s) {
    eng::GameObject& root = s.Root("Popup");
    root.AddComponent<eng::Canvas>().SetSortingLayerName("Popups");
    auto& popup = root.AddComponent<BasePopup>();
    auto& nested = root.CreateChild("Nested").AddComponent<eng::Canvas>();
    nested.SetSortingOrder(5);
    auto& second = root.CreateChild("Second").AddComponent<eng::Canvas>();
    popup.FindCanvases();
    return {&popup, &nested, &second};
}

} // namespace

TEST(BasePopupTest, SettingTheCurrentOrderStillMovesNestedCanvasesOntoTheRootLayer) {
    eng::test::SceneFixture s;
    const Built b = Build(s);
    ASSERT_EQ(b.popup->innerCanvasList.size(), 2u);
    b.popup->SetOrder(0);
    EXPECT_EQ(b.nested->SortingOrder(), 5);
    EXPECT_TRUE(b.nested->OverrideSorting());
    EXPECT_EQ(b.nested->SortingLayerName(), "Popups");
}

TEST(BasePopupTest, EnabledCanvasesSkipsADestroyedEntry) {
    eng::test::SceneFixture s;
    const Built b = Build(s);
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
    auto show = b.popup->Show(false);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(seen, (std::vector<std::string>{"start", "showed"}));
}
