/*
 * Checks the counted hide on real scene objects: the target finds both interface roots by their
 * instance keys and hides them through a canvas group, which is removed again once they are shown.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/ui/MainUiExtensions.h"
#include "game/gui/helpers/MainUiCanvasGroupTarget.h"
#include "game/gui/identification/InstanceKeyProvider.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

TEST(MainUiCanvasGroupTargetTest, TheCountedHideReallyHidesBothRoots) {
    eng::test::SceneFixture f;
    eng::GameObject* roots[2] = {&f.Root("LocationUi"), &f.Root("MainUi")};
    const char* keys[2] = {MainUiExtensions::LocationUiHandlerKey, MainUiExtensions::MainUiHandlerKey};
    for (int i = 0; i < 2; ++i) {
        // The scope lasts to the end of the loop body, so the key and the static flag are set
        // before it closes.
        eng::SceneManager::BuildScope build(f.scenes);
        auto& id = roots[i]->AddComponent<InstanceKeyProvider>();
        id.key = keys[i];
        id.staticIdentify = true;
    }
    MainUiSwitch ui(std::make_shared<MainUiCanvasGroupTarget>());

    auto first = ui.Hide();
    auto second = ui.Hide();
    for (eng::GameObject* root : roots) {
        const eng::CanvasGroup* group = root->GetComponent<eng::CanvasGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_FLOAT_EQ(group->Alpha(), 0);
        EXPECT_FALSE(group->Interactable());
        EXPECT_FALSE(group->BlocksRaycasts());
    }
    first.Dispose();
    // A frame has to pass here, so that a removal put off to its end would show.
    f.Frame();
    EXPECT_FLOAT_EQ(eng::CanvasGroup::EffectiveAlpha(*roots[0]), 0) << "one handle still hides it";

    second.Dispose();
    EXPECT_FLOAT_EQ(eng::CanvasGroup::EffectiveAlpha(*roots[1]), 1) << "shown at once";
    // The groups may still be on their way out after the show, and that removal must not undo this
    // new hide.
    auto again = ui.Hide(); // in the same frame as the show
    f.Frame();
    EXPECT_FLOAT_EQ(eng::CanvasGroup::EffectiveAlpha(*roots[0]), 0);
    again.Dispose();
    f.Frame();
    EXPECT_EQ(roots[0]->GetComponent<eng::CanvasGroup>(), nullptr) << "showing removes the group";
    EXPECT_EQ(roots[1]->GetComponent<eng::CanvasGroup>(), nullptr);
}
