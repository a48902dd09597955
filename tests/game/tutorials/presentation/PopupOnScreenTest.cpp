#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/gui/popups/BasePopup.h"
#include "game/tutorials/presentation/PopupOnScreen.h"
#include "tests/support/SceneTestUtil.h"

namespace {

class QuestsPopup final : public game::BasePopup {};
class OtherPopup final : public game::BasePopup {};

using game::TutorialHelpers::PopupOnScreen;

// The popups bus names a popup by a plain pointer: only a shown popup of the type asked for is
// taken, never a popup of another type, or a hidden one.
TEST(PopupOnScreenTest, ThePopupNamedIsTakenOnlyWhenItIsAShownPopupOfTheTypeAskedFor) {
    eng::test::SceneFixture f;
    auto& shown = f.Root("Quests").AddComponent<QuestsPopup>();
    auto& hidden = f.Root("HiddenQuests").AddComponent<QuestsPopup>();
    hidden.gameObject().SetActive(false);
    auto& other = f.Root("Other").AddComponent<OtherPopup>();

    EXPECT_EQ(PopupOnScreen<QuestsPopup>(&shown), &shown);
    EXPECT_EQ(PopupOnScreen<QuestsPopup>(&hidden), nullptr);
    EXPECT_EQ(PopupOnScreen<QuestsPopup>(&other), nullptr);
    EXPECT_EQ(PopupOnScreen<QuestsPopup>(nullptr), nullptr);
    EXPECT_EQ(PopupOnScreen<OtherPopup>(&other), &other);
}

} // namespace
