// The GUI manager as the running game composes it: on the project context, on a persistent object,
// serving popups across the location's load.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/bootstrap/TB.h"
#include "game/foundation/contracts/LocationCameraType.h"
#include "game/gui/cameras/ISingleCameraService.h"
#include "game/gui/manager/GuiManager.h"
#include "game/gui/popups/PopupsPool.h"
#include "tests/game/scenes/GameFixture.h"
#include "tests/support/SceneTestUtil.h"

using namespace game;

namespace {

// Adds nothing to the base popup, so what the test sees is the work of the base class and the
// manager alone.
class ProbePopup final : public BasePopup {};

} // namespace

TEST(GuiCompositionTest, TheProjectContextServesPopupsThatOutliveTheBootstrapAndLocationScenes) {
    test::GameFixture f;
    f.storage->SetInt(TB::PrivacyKey, 1);
    f.game->Start();
    eng::di::Container& project = *f.game->Project().GetContainer();
    auto popups = project.Resolve<IPopupsController>();
    auto manager = project.Resolve<IGuiManager>();
    // Compares addresses: the manager must hand out the very controller the container resolves, or
    // each would keep its own account of active popups.
    EXPECT_EQ(&manager->Popups(), popups.get());
    EXPECT_NE(project.Resolve<IScreensController>(), nullptr);
    EXPECT_NE(project.Resolve<ISingleCameraService>(), nullptr);
    eng::Camera* ui = project.Resolve<IUiCameraProvider>()->Camera();
    ASSERT_NE(ui, nullptr);
    auto* gui = dynamic_cast<GuiManager*>(manager.get());
    ASSERT_NE(gui, nullptr);
    // Objects in the persistent scene are not destroyed when other scenes load or unload, which
    // the rest of the test relies on.
    EXPECT_EQ(&gui->gameObject().GetScene(), &f.scenes.PersistentScene());

    // The template must be registered under this path before the pool is asked for an instance,
    // and it stays so until the test ends.
    eng::test::ScopedTemplate probe("test/ProbePopup", [](eng::GameObject& object) {
        object.AddComponent<eng::RectTransform>();
        object.AddComponent<eng::Canvas>();
        object.AddComponent<ProbePopup>();
    });
    gui->popupsController->popupInstanceProvider->_popupsPool->AddAddressable(PopupType::Pause,
                                                                              "test/ProbePopup", 0, 1, 1);
    f.Frames(100); // the location is loaded and the bootstrap's popup is gone
    ASSERT_NE(f.LocationContainer(), nullptr);
    // The location must resolve the same camera object as the project, not one of its own.
    EXPECT_EQ(f.LocationContainer()->ResolveId<eng::Camera>(LocationCameraType::UI).get(), ui);

    // The popup arrives asynchronously, so a few frames are run and completion is asserted before
    // the result is read.
    auto get = popups->Get<ProbePopup>(PopupType::Pause, f.LocationContainer(), true);
    f.Frames(3);
    ASSERT_TRUE(get.IsCompleted());
    ProbePopup* popup = get.Result();
    ASSERT_NE(popup, nullptr);
    // No frame runs between the call and the checks, so an immediate Show or Hide must change the
    // active state within the call itself.
    eng::async::Forget(popup->Show(true));
    EXPECT_TRUE(popups->IsAnyPopupActive());
    EXPECT_EQ(popup->RootCanvas()->WorldCamera(), ui);
    eng::async::Forget(popup->Hide(true));
    EXPECT_FALSE(popups->IsAnyPopupActive());
}
